/*
 * Runs one soak check per launch, picked by subcommand. Options are written into locals of main,
 * and the chosen check runs from its callback, while the command line is still being parsed.
 */
#include "engine/core/Console.hpp"
#include "engine/desktop/Host.hpp"
#include "soak/Checks.hpp"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    long frames = 1'000'000;
    double minutes = 600;
    int kills = 1000;
    std::uint64_t seed = 1;

    CLI::App app("Tries to break the game by playing it for a long time.");
    // Must precede the subcommands, which copy these option defaults when they are added; help
    // then shows the starting values above.
    app.require_subcommand(1)->option_defaults()->always_capture_default();

    CLI::App* random = app.add_subcommand("random", "Touches, back key and suspends at random");
    random->add_option("--frames", frames);
    random->add_option("--seed", seed, "The first of the seeds");
    // Captured by reference, so the check gets the parsed values, not the initial ones.
    random->callback([&] { soak::playAtRandom(frames, seed); });

    CLI::App* level = app.add_subcommand("level", "Watches memory and what is alive in one launch");
    level->add_option("--minutes", minutes, "Of simulated play");
    level->callback([&] { soak::stayLevel(minutes); });

    CLI::App* kill = app.add_subcommand("kill", "Kills the game while it earns and spends");
    kill->add_option("--kills", kills);
    kill->add_option("--seed", seed);
    kill->callback([&] { soak::surviveKills(kills, seed); });

    app.add_subcommand("disk", "Earns and spends on a full and on a read-only disk")
        ->callback(soak::surviveBadDisks);

    engine::Console console(std::cerr);
    return engine::reportErrors(console, [&] {
        // On a parse error this macro returns CLI11's exit code from the lambda; other exceptions
        // from a check pass up into reportErrors.
        CLI11_PARSE(app, argc, argv);
        return EXIT_SUCCESS;
    });
}
