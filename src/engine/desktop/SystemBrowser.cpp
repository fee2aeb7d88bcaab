#include "engine/desktop/SystemBrowser.hpp"

#include "engine/core/ScopeExit.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <thread>

namespace engine {

bool openInSystemBrowser(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};

    // In a process group of its own, the browser survives a Ctrl+C that is meant for the game.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    const ScopeExit release([&] { posix_spawnattr_destroy(&attributes); });
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);

    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ) !=
        0) {
        return false;
    }
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace engine
