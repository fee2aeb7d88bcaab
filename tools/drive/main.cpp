/*
 * Runs the game under the command reader, with commands on standard input and answers on standard
 * output. The console writes to standard error, which keeps its messages out of the answers.
 */
#include "drive/CommandLine.hpp"
#include "drive/Runner.hpp"
#include "engine/core/Console.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/desktop/InstanceLock.hpp"
#include "game/Startup/Application.hpp"

#include <csignal>
#include <iostream>

int main(int argc, char** argv) {
    engine::Console console(std::cerr);
    return engine::reportErrors(console, [&] {
        const auto parsed = drive::parseCommandLine(argc, argv);
        if (const int* status = std::get_if<int>(&parsed)) {
            return *status;
        }
        // When the reader goes away, the game should still exit in order and save.
        std::signal(SIGPIPE, SIG_IGN);
        const auto& options = std::get<drive::Runner::Options>(parsed);
        // Outlives the Runner, a temporary that is gone by the end of the return statement.
        const engine::InstanceLock lock(options.data);
        return drive::Runner(game::application(), options, console).serve(std::cin, std::cout);
    });
}
