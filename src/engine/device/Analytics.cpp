/*
 * Records named events twice once started: whole in a journal in memory, and as one shortened line
 * each in a log among the temporary files. When the log is full it becomes the older log,
 * replacing the previous one, so the two together stay within 64 KiB.
 */
#include "engine/device/Analytics.hpp"

#include "engine/core/Files.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace engine {
namespace {

constexpr std::string_view kLogFile = "analytics.log";
constexpr std::string_view kOlderLogFile = "analytics.old.log";
constexpr std::size_t kMaxLogBytes = std::size_t{32} << 10;
constexpr std::size_t kMaxNameBytes = 255;

std::string toLine(std::string_view name) {
    std::string line(name.substr(0, kMaxNameBytes));
    // A line break inside a name would look like a second event.
    std::ranges::replace(line, '\n', ' ');
    return line + '\n';
}

} // namespace

Analytics::Analytics(const Files& files) : files_(files) {}

void Analytics::start(std::string_view /*applicationKey*/) {
    started_ = true;
}

void Analytics::logEvent(std::string_view name) {
    if (started_) {
        journal_.add(std::string(name));
        append(toLine(name));
    }
}

/// A line that cannot be written is lost without a word: the log must never disturb the game.
void Analytics::append(std::string_view line) {
    const auto path = files_.path(kLogFile, Directory::Temporary);
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // A missing log sets the error, which skips the move and lets the stream create the file. At
    // 32700 bytes, a line of 69 would make 32769, one over the limit, so the log is moved first.
    if (!error && size + line.size() > kMaxLogBytes) {
        std::filesystem::rename(path, files_.path(kOlderLogFile, Directory::Temporary), error);
        if (error) {
            // Appending regardless would let the log outgrow its limit.
            return;
        }
    }
    std::ofstream(path, std::ios::app) << line;
}

} // namespace engine
