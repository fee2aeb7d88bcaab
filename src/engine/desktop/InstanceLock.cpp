/*
 * Holds an exclusive lock on the directory itself, through a descriptor that stays open as long as
 * the object lives.
 */
#include "engine/desktop/InstanceLock.hpp"

#include "engine/core/Error.hpp"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace engine {
namespace {

int openDirectory(const std::filesystem::path& directory) {
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    // Close-on-exec matters: a started program that inherited the descriptor would keep the lock
    // after the game has ended.
    const int descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) {
        // A failure to create the directory is the earlier cause, so it is reported in preference
        // to that of open.
        const std::error_code cause =
            error ? error : std::error_code(errno, std::system_category());
        throw Error(fmt::format("cannot use {}: {}", directory.string(), cause.message()));
    }
    return descriptor;
}

} // namespace

InstanceLock::InstanceLock(const std::filesystem::path& directory)
    : descriptor_(openDirectory(directory)) {
    // Any other failure means a file system without locks, which is no reason not to run.
    if (flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when a constructor throws.
        close(descriptor_);
        throw Error(fmt::format("another copy is already running on {}", directory.string()));
    }
}

InstanceLock::~InstanceLock() {
    close(descriptor_);
}

} // namespace engine
