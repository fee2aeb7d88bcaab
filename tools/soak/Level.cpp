/*
 * Plays the same round through the scenes for a given number of minutes and throws when counts of
 * live things or memory keep rising. Readings are compared at home, where each round ends, because
 * the same things should be alive there each time. The first rounds set the highest allowed level
 * and later ones must stay within it. Readings taken during runs go into the printed peak and are
 * not checked.
 */
#include "engine/core/Error.hpp"
#include "engine/device/Analytics.hpp"
#include "game/Constants.hpp"
#include "soak/Checks.hpp"
#include "soak/Game.hpp"
#include "support/TempDirectory.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/time/ZelTransitionImproved.hpp"

#include <fmt/format.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <string_view>

namespace soak {
namespace {

constexpr long kFramesPerMinute = 60L * engine::kFramesPerSecond;
constexpr long kWarmUpFrames = 10 * kFramesPerMinute;
constexpr int kRows = 10;
constexpr std::size_t kKiB = 1024;

struct Gauge {
    std::string_view name;
    /// How far it may rise at home above its highest reading there during the warm-up.
    std::size_t slack = 0;
};

// The order must match the values that read() returns, since names, slack and readings are paired
// by index.
constexpr std::array kGauges{
    Gauge{"objects"},   Gauge{"bodies"},    Gauge{"timers"},       Gauge{"tweens"},
    Gauge{"listeners"}, Gauge{"observers"}, Gauge{"heap KiB", 64}, Gauge{"RSS KiB", 4096},
};

using Readings = std::array<std::size_t, kGauges.size()>;

/// Zeros under the address sanitizer, which holds freed memory back and finds leaks itself.
std::array<std::size_t, 2> heapAndResidentKiB() {
#ifdef __SANITIZE_ADDRESS__
    return {};
#else
    // The first two numbers of statm are the total and the resident size in pages; the first is
    // read just to get to the second. With pages of 4096 bytes, 5000 resident pages are 20,000
    // KiB.
    std::size_t mapped = 0;
    std::size_t resident = 0;
    std::ifstream("/proc/self/statm") >> mapped >> resident;
    const auto heap = mallinfo2();
    return {(heap.uordblks + heap.hblkhd) / kKiB, resident * getpagesize() / kKiB};
#endif
}

// Reading has a side effect: it empties the journals and the console, before measuring, so that
// their text does not count as heap.
Readings read(Game& game) {
    // The journals are bounded, but would take hours to fill and hide a slow leak meanwhile.
    game.engine().audio().takeJournal();
    game.engine().analytics().takeJournal();
    game.takeConsole();
    const engine::Engine::Counts counts = game.engine().counts();
    const auto [heap, resident] = heapAndResidentKiB();
    return {counts.objects,
            counts.bodies,
            counts.timers,
            counts.transitions + game.library().tweens().activeCount(),
            counts.listeners,
            game.library().notifications().observerCount(),
            heap,
            resident};
}

void raise(Readings& highest, const Readings& readings) {
    std::ranges::transform(highest, readings, highest.begin(),
                           [](std::size_t a, std::size_t b) { return std::max(a, b); });
}

// With a slack of 64, a warm reading of 9000 lets 9064 pass and 9065 throw. Gauges without slack
// may not rise by even one.
void requireLevel(const Readings& readings, const Readings& warm) {
    for (std::size_t i = 0; i < kGauges.size(); ++i) {
        engine::ensure(readings[i] <= warm[i] + kGauges[i].slack,
                       fmt::format("{} rose from {} to {}", kGauges[i].name, warm[i], readings[i]));
    }
}

/// Reads every few seconds. A leak that ends with its run shows only here.
void run(Game& game, long frames, Readings& peak) {
    constexpr int kStretch = 10 * engine::kFramesPerSecond;
    // Ends early when the run leaves the game scene. Whole stretches are subtracted, so 25
    // seconds' worth of frames allows three of them, 30 seconds at most.
    for (; frames > 0 && game.place() == game::gameSceneName; frames -= kStretch) {
        game.playWell(kStretch);
        raise(peak, read(game));
    }
}

/// Every scene, from home and back.
void playRound(Game& game, long runFrames, Readings& peak) {
    // Each press throws unless it leads to the named scene, so the steps form one path and cannot
    // be reordered singly.
    game.press("Options", game::settingsSceneName);
    game.press("Back", game::homeSceneName);
    game.press("Play", game::characterSelectionSceneName);
    game.press("Play", game::gameSceneName);
    game.engine().suspend();
    game.engine().resume();
    game.settle();
    game.press("Restart", game::gameSceneName);
    run(game, runFrames, peak);
    // The run may have stopped at its frame limit; this brings it to game over, where the shop and
    // the menu are reached.
    game.lose();
    game.press("Shop", game::shopSceneName);
    game.press("Back", game::gameOverSceneName);
    game.press("Menu", game::homeSceneName);
}

void printHeading() {
    fmt::print("At home / the most in a run\n{:>7}{:>7}", "minutes", "rounds");
    for (const Gauge& gauge : kGauges) {
        fmt::print("{:>13}", gauge.name);
    }
    fmt::print("\n");
}

void printRow(long frames, int rounds, const Readings& atHome, const Readings& peak) {
    fmt::print("{:7}{:7}", frames / kFramesPerMinute, rounds);
    for (std::size_t i = 0; i < kGauges.size(); ++i) {
        fmt::print("{:>13}", fmt::format("{}/{}", atHome[i], peak[i]));
    }
    fmt::print("\n");
    // Shows the row at once even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

} // namespace

void stayLevel(double minutes) {
    const auto frames = static_cast<long>(minutes * kFramesPerMinute);
    // An hour warms up for ten minutes, a run of 15 minutes for five.
    const long warmUp = std::min(kWarmUpFrames, frames / 3);
    const test::TempDirectory directory;
    Game game({.data = directory.path(), .seed = 1, .now = noon()});
    game.settle();
    printHeading();

    Readings warm{};
    Readings peak{};
    long nextRow = 0;
    for (int round = 1; game.frameCount() < frames; ++round) {
        // Taken before the round, so a round that begins in the warm-up still raises the limit,
        // even if it ends later.
        const bool isWarm = game.frameCount() > warmUp;
        // One twentieth of the whole: in an hour, a run lasts three minutes at most.
        playRound(game, frames / (2L * kRows), peak);
        const Readings atHome = read(game);
        if (game.frameCount() >= nextRow) {
            printRow(game.frameCount(), round, atHome, peak);
            nextRow += frames / kRows;
            // A row thus shows the peak since the row before it.
            peak = {};
        }
        if (isWarm) {
            requireLevel(atHome, warm);
        } else {
            raise(warm, atHome);
        }
    }
}

} // namespace soak
