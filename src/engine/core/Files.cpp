/*
 * Resolves names inside the application's directories, and reads, replaces, extends and sets aside
 * files through POSIX calls. `Files` prepares the writable directories on construction and later
 * turns a name into a path once `staysInside` has accepted it; the free functions take finished
 * paths and check no names. Reading and appending open first and inspect the open descriptor
 * afterwards, so the checks concern the very file that is used. The free functions report failure
 * in their result, while `Files` throws.
 */
#include "engine/core/Files.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/Error.hpp"
#include "engine/core/ScopeExit.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <memory>
#include <system_error>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// As `fopen` makes a file: readable and writable by all that the process's mask lets.
constexpr mode_t kNewFileMode = S_IRUSR | S_IWUSR | S_IRGRP | S_IWGRP | S_IROTH | S_IWOTH;

struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

/// For a directory whose content can all be made again: a file or anything else that stands in its
/// place goes aside.
void clearTheWay(const fs::path& directory, Console& console) {
    std::error_code error;
    // `symlink_status` looks at a link itself and `status` at its target, so a link to a directory
    // stays, while a link that leads nowhere counts as an obstacle and is moved.
    if (!fs::exists(fs::symlink_status(directory, error)) ||
        fs::is_directory(fs::status(directory, error))) {
        return;
    }
    if (const auto target = moveAside(directory)) {
        console.print(fmt::format("{} is not a directory and was moved to {}", directory.string(),
                                  target->string()));
    }
}

void createDirectory(const fs::path& directory) {
    std::error_code error;
    fs::create_directories(directory, error);
    if (error) {
        throw Error(fmt::format("cannot create {}: {}", directory.string(), error.message()));
    }
}

// Judges the text of the name alone, after normalising it: `a/../b` becomes `b` and passes,
// `a/../../b` becomes `../b` and is refused. A NUL is refused because system calls would end the
// name there.
bool staysInside(std::string_view name) {
    const fs::path relative = fs::path(name).lexically_normal();
    return name.find('\0') == std::string_view::npos && !relative.has_root_path() &&
           (relative.empty() || *relative.begin() != "..");
}

// `fwrite` returns 0 for an empty block, so empty content skips it. The flush brings out errors
// that buffering would hide until the close, and hands the bytes to the kernel, which `fsync` in
// `replaceFile` relies on.
bool write(const File& file, std::string_view content) {
    return file &&
           (content.empty() || std::fwrite(content.data(), content.size(), 1, file.get()) == 1) &&
           std::fflush(file.get()) == 0;
}

} // namespace

Files::Files(Locations locations, Console& console) : locations_(std::move(locations)) {
    createDirectory(locations_.documents);
    // Only the temporary directory is cleared; a file in place of the documents makes the
    // constructor throw.
    clearTheWay(locations_.temporary, console);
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

// An empty name would resolve to the directory itself, so it counts as absent. `staysInside` is
// asked first because `path` throws.
bool Files::exists(std::string_view name, Directory base) const {
    std::error_code ignored;
    return !name.empty() && staysInside(name) && fs::exists(path(name, base), ignored);
}

FileContent readRegularFile(const fs::path& path) {
    using Fault = FileContent::Fault;
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (descriptor < 0) {
        return {errno == ENOENT || errno == ENOTDIR ? Fault::Missing : Fault::Unreadable, {}};
    }
    const ScopeExit closing([descriptor] { close(descriptor); });
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        return {Fault::Unreadable, {}};
    }
    if (!S_ISREG(status.st_mode)) {
        return {Fault::NotRegular, {}};
    }
    if (static_cast<std::uintmax_t>(status.st_size) > kMaxFileBytes) {
        return {Fault::TooLarge, {}};
    }
    std::string text;
    text.reserve(static_cast<std::size_t>(status.st_size));
    std::array<char, BUFSIZ> block{};
    // The bound holds also for a file that grows while it is read.
    while (text.size() <= kMaxFileBytes) {
        // A file of exactly 16 MiB passes: the loop runs once more and this read returns 0.
        // Content beyond that ends the loop and gives `TooLarge`. An interrupted read is tried
        // again.
        const ssize_t count = read(descriptor, block.data(), block.size());
        if (count == 0) {
            return {Fault::None, std::move(text)};
        }
        if (count > 0) {
            text.append(block.data(), static_cast<std::size_t>(count));
        } else if (errno != EINTR) {
            return {Fault::Unreadable, {}};
        }
    }
    return {Fault::TooLarge, {}};
}

std::string describe(FileContent::Fault fault) {
    using Fault = FileContent::Fault;
    switch (fault) {
    case Fault::None: return "was read";
    case Fault::Missing: return "does not exist";
    case Fault::NotRegular: return "is not a regular file";
    case Fault::TooLarge: return fmt::format("is larger than {} MiB", kMaxFileBytes >> 20U);
    case Fault::Unreadable: break;
    }
    return "cannot be read";
}

std::optional<std::string> readFile(const fs::path& path) {
    FileContent content = readRegularFile(path);
    return content.fault == FileContent::Fault::None ? std::optional(std::move(content.text))
                                                     : std::nullopt;
}

bool replaceFile(const fs::path& path, std::string_view content) {
    const std::string draft = path.string() + ".new";
    const File file(std::fopen(draft.c_str(), "wbe"));
    // The order matters: the draft is flushed to disk before the rename puts it in place of the
    // old file. A null `file` fails in `write`, before `fileno` could see it.
    const bool replaced = write(file, content) && fsync(fileno(file.get())) == 0 &&
                          std::rename(draft.c_str(), path.c_str()) == 0;
    if (file && !replaced) {
        std::remove(draft.c_str());
    }
    return replaced;
}

AppendFault appendToFile(const fs::path& path, std::string_view content) {
    // Without O_NONBLOCK, opening a pipe would wait for a reader; with it, one without a reader is
    // refused at once.
    const int descriptor =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK,
             kNewFileMode);
    if (descriptor < 0) {
        return errno == ENXIO || errno == EISDIR ? AppendFault::NotRegular
                                                 : AppendFault::Unwritable;
    }
    // From here `file` owns the descriptor and closes it on return; only a failed `fdopen` leaves
    // that to be done by hand.
    const File file(fdopen(descriptor, "a"));
    if (!file) {
        close(descriptor);
        return AppendFault::Unwritable;
    }
    struct stat status {};
    if (fstat(descriptor, &status) != 0) {
        return AppendFault::Unwritable;
    }
    if (!S_ISREG(status.st_mode)) {
        return AppendFault::NotRegular;
    }
    return write(file, content) ? AppendFault::None : AppendFault::Unwritable;
}

std::optional<fs::path> moveAside(const fs::path& path) {
    std::error_code error;
    fs::path target = path.string() + ".damaged";
    // A rename would silently replace a file of that name, so a free one is sought: `a.damaged`,
    // `a.damaged-2`, `a.damaged-3`. A dangling link counts as taken.
    for (int copy = 2; fs::exists(fs::symlink_status(target, error)); ++copy) {
        target = fmt::format("{}.damaged-{}", path.string(), copy);
    }
    fs::rename(path, target, error);
    return error ? std::nullopt : std::optional(target);
}

} // namespace engine
