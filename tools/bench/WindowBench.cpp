// Drawing, launch and memory: the game as a process with a window, against a bare SDL program.

#include "bench/ProbedProcess.hpp"
#include "bench/Rounds.hpp"
#include "bench/Subject.hpp"
#include "engine/core/Time.hpp"
#include "engine/desktop/FramePacer.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Command = std::vector<std::string>;

constexpr const char* kBaseline = "nubo-baseline";
constexpr const char* kTour = "nubo-tour";
constexpr double kNever = std::numeric_limits<double>::infinity();
/// Enough for a program to have loaded its pictures and compiled its shaders.
constexpr int kWarmUpFrames = 10;

double secondsSince(Clock::time_point start) {
    return engine::Seconds(Clock::now() - start).count();
}

Result drawing(benchmark::State& state) {
    constexpr int kFrames = 15;
    ProbedProcess game({kTour, "run", "1"});
    ProbedProcess baseline({kBaseline});
    game.frames(kWarmUpFrames);
    baseline.frames(kWarmUpFrames);
    return meanFrame(
        state, kFrames, [&] { return game.frames(kFrames); },
        [&] { return baseline.frames(kFrames); });
}

double timeToFirstFrame(const char* program) {
    const auto start = Clock::now();
    ProbedProcess process({program});
    process.frames(1);
    return secondsSince(start);
}

Result launch(benchmark::State& state) {
    Result best{kNever, kNever};
    for ([[maybe_unused]] const auto round : state) {
        best.figure = std::min(best.figure, timeToFirstFrame("nubo-getaway"));
        best.baseline = std::min(best.baseline, timeToFirstFrame(kBaseline));
    }
    return best;
}

Result peakMemory(benchmark::State& state, const Command& command) {
    Result peak;
    for ([[maybe_unused]] const auto round : state) {
        for (ProbedProcess game(command); game.tryFrame();) {
            peak.figure = std::max(peak.figure, game.peakBytes());
        }
        ProbedProcess baseline({kBaseline});
        baseline.frames(kWarmUpFrames);
        peak.baseline = std::max(peak.baseline, baseline.peakBytes());
    }
    return peak;
}

/// From the second frame on. Every round is the same, so each frame counts with the best of its
/// times: what the game does in it comes back, what the machine did meanwhile does not.
Result longestFrame(benchmark::State& state, const Command& command) {
    std::vector<double> best;
    for ([[maybe_unused]] const auto round : state) {
        ProbedProcess game(command);
        game.frames(1);
        std::size_t frame = 0;
        for (auto start = Clock::now(); game.tryFrame(); start = Clock::now(), ++frame) {
            best.resize(std::max(best.size(), frame + 1), kNever);
            best[frame] = std::min(best[frame], secondsSince(start));
        }
    }
    return {std::ranges::max(best), engine::Seconds(engine::kFrameTime).count()};
}

} // namespace

std::vector<Subject> windowSubjects(Effort effort) {
    const std::string bare = "the bare SDL program";
    const char* drawEvery = effort == Effort::Smoke ? "600" : "1";
    const Command run{kTour, "run", drawEvery};
    const Command tour{kTour, "scenes", drawEvery};
    // A scene may open late while its pictures load, but no later than the loop can catch up.
    const Limit catchUp{.times = engine::FramePacer::kMaxCatchUp};
    return {
        {"Run: a drawn frame, all threads", bare, kMilliseconds, {}, 110, drawing},
        {"Run: longest frame",
         "1/30 s",
         kMilliseconds,
         {},
         3,
         [run](benchmark::State& state) { return longestFrame(state, run); }},
        {"Launch to the first frame of home", bare, kMilliseconds, {.times = 1.5}, 20, launch},
        {"Tour of all scenes: peak memory",
         bare,
         kMebibytes,
         {.plus = 60},
         1,
         [tour](benchmark::State& state) { return peakMemory(state, tour); }},
        {"Tour of all scenes: longest frame", "1/30 s", kMilliseconds, catchUp, 3,
         [tour](benchmark::State& state) { return longestFrame(state, tour); }},
    };
}

} // namespace bench
