#include "engine/core/Files.hpp"

#include "engine/core/Error.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

void createDirectory(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        throw Error(fmt::format("cannot create {}: {}", directory.string(), error.message()));
    }
}

bool staysInside(std::string_view name) {
    const fs::path relative = fs::path(name).lexically_normal();
    return name.find('\0') == std::string_view::npos && !relative.has_root_path() &&
           (relative.empty() || *relative.begin() != "..");
}

bool write(const File& file, std::string_view content) {
    return file &&
           (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0;
}

} // namespace

Files::Files(Locations locations) : locations_(std::move(locations)) {
    createDirectory(locations_.documents);
    createDirectory(locations_.temporary);
}

const fs::path& Files::directory(Directory base) const {
    switch (base) {
    case Directory::Documents: return locations_.documents;
    case Directory::Temporary: return locations_.temporary;
    case Directory::Resources: break;
    }
    return locations_.resources;
}

fs::path Files::path(std::string_view name, Directory base) const {
    if (!staysInside(name)) {
        throw Error(fmt::format("the file name \"{}\" leads out of its directory", name));
    }
    return directory(base) / fs::path(name).lexically_normal();
}

bool Files::exists(std::string_view name, Directory base) const {
    std::error_code ignored;
    return !name.empty() && staysInside(name) && fs::exists(path(name, base), ignored);
}

std::optional<std::string> readFile(const fs::path& path) {
    const File file(std::fopen(path.c_str(), "rbe"));
    if (!file) {
        return std::nullopt;
    }
    std::string content;
    std::array<char, BUFSIZ> block{};
    while (const std::size_t count = std::fread(block.data(), 1, block.size(), file.get())) {
        content.append(block.data(), count);
    }
    return std::ferror(file.get()) ? std::nullopt : std::optional(std::move(content));
}

bool replaceFile(const fs::path& path, std::string_view content) {
    const std::string draft = path.string() + ".new";
    const File file(std::fopen(draft.c_str(), "wbe"));
    const bool replaced = write(file, content) && fsync(fileno(file.get())) == 0 &&
                          std::rename(draft.c_str(), path.c_str()) == 0;
    if (file && !replaced) {
        std::remove(draft.c_str());
    }
    return replaced;
}

bool appendToFile(const fs::path& path, std::string_view content) {
    return write(File(std::fopen(path.c_str(), "abe")), content);
}

std::optional<fs::path> moveAside(const fs::path& path) {
    std::error_code error;
    fs::path target = path.string() + ".damaged";
    for (int copy = 2; fs::exists(fs::symlink_status(target, error)); ++copy) {
        target = fmt::format("{}.damaged-{}", path.string(), copy);
    }
    fs::rename(path, target, error);
    return error ? std::nullopt : std::optional(target);
}

} // namespace engine
