/*
 * Forks, runs the action in the child, and turns the child's exit status into an `Ending` or an
 * exception.
 */
#include "soak/Fork.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/Error.hpp"
#include "engine/desktop/Host.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

namespace soak {

Ending inChildProcess(const std::function<void()>& action) {
    const pid_t child = fork();
    if (child == 0) {
        engine::Console console(std::cerr);
        // Leaves without running the exit handlers and static destructors that the child inherited
        // from the parent.
        std::_Exit(engine::reportErrors(console, [&] {
            action();
            return EXIT_SUCCESS;
        }));
    }
    int status = 0;
    // Also catches a failed fork, where `child` is -1.
    engine::ensure(child > 0 && waitpid(child, &status, 0) == child, "cannot run a child process");
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) {
        return Ending::Killed;
    }
    engine::ensure(status == 0, "the game failed");
    return Ending::Finished;
}

} // namespace soak
