/*
 * Locates the program and turns errors from its run into an exit status.
 */
#include "engine/desktop/Host.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Console.hpp"

#include <cstdlib>
#include <exception>
#include <string>

namespace engine {

std::filesystem::path executableDirectory() {
    // On Linux this link names the running executable, whatever the working directory is.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

int reportErrors(Console& console, const std::function<int()>& body) {
    try {
        return body();
    } catch (const std::exception& error) {
        console.print(std::string("error: ") + error.what());
        return EXIT_FAILURE;
    }
}

int playToEnd(Engine& engine, const std::function<void()>& play) {
    const int status = reportErrors(engine.console(), [&] {
        play();
        return EXIT_SUCCESS;
    });
    // Runs even when play failed. An error in exit gives a failure status; otherwise the status of
    // play stands.
    return reportErrors(engine.console(), [&] {
        engine.exit();
        return status;
    });
}

} // namespace engine
