#include "zellibrary/core/ZelLogger.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/Files.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/Utilities.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace zel {
namespace {

constexpr std::string_view kLogFile = "log.txt";

} // namespace

ZelLogger::ZelLogger(engine::Console& console, const engine::Files& files, bool debug)
    : console_(console), files_(files), debug_(debug) {
    if (debug) {
        console.setUnbuffered();
    }
}

void ZelLogger::log(std::string_view levelOrMessage, const Values& values) {
    if (levelOrMessage == kLoggerInfo) {
        info(values);
    } else if (levelOrMessage == kLoggerWarning) {
        warning(values);
    } else if (levelOrMessage == kLoggerError) {
        error(values);
    } else if (levelOrMessage == kLoggerCritical) {
        printIfDebug("CRITICAL", values);
    } else {
        info({levelOrMessage});
    }
}

void ZelLogger::log(std::string_view levelOrMessage) {
    log(levelOrMessage, Values{});
}

void ZelLogger::customPrint(std::string_view level, const Values& values) {
    console_.print("");
    for (std::size_t i = 0; i < values.size() && !values[i].is_null(); ++i) {
        console_.write(fmt::format("{}:{}: ", level, i + 1));
        if (values[i].is_structured()) {
            printTable(console_, values[i]);
        } else {
            writeLine(values[i]);
        }
    }
}

void ZelLogger::printIfDebug(std::string_view level, const Values& values) {
    if (debug_) {
        customPrint(level, values);
    }
}

void ZelLogger::writeLine(const engine::Json& value) {
    const std::string line = engine::asString(value).value_or(engine::toJsonText(value));
    console_.print(line);
    if (!hasFile_) {
        return;
    }
    const auto path = files_.path(kLogFile, engine::Directory::Documents);
    switch (engine::appendToFile(path, line + '\n')) {
    case engine::AppendFault::None: break;
    case engine::AppendFault::NotRegular:
        hasFile_ = false;
        warn(console_, "ZelLogger", "customPrint",
             fmt::format("File {} is not a regular file; the log goes on without it.",
                         path.string()));
        break;
    case engine::AppendFault::Unwritable:
        warn(console_, "ZelLogger", "customPrint", "the log file could not be written");
        break;
    }
}

} // namespace zel
