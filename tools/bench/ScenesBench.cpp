// Building each scene once its assets are loaded. "frames" is the share of one frame's time.

#include "engine/core/Console.hpp"
#include "engine/core/ScopeExit.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/display/Display.hpp"
#include "engine/scene/Scene.hpp"
#include "game/Application.hpp"
#include "game/Constants.hpp"
#include "game/config.hpp"
#include "support/TempDirectory.hpp"

#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

engine::Seconds timeBuild(engine::Engine& engine, engine::Scene& scene) {
    engine::Seconds taken{0};
    engine.perform([&] {
        auto& view = engine.display().add<engine::Group>();
        const auto start = Clock::now();
        scene.onCreate(view, nullptr);
        scene.onWillEnter(nullptr);
        taken = Clock::now() - start;
        scene.onDestroy();
        view.removeSelf();
    });
    engine.step();
    return taken;
}

void buildScene(benchmark::State& state, std::string_view name) {
    const test::TempDirectory directory;
    std::ostringstream output;
    engine::Console console(output);
    engine::Engine engine({.display = game::displayConfig(),
                           .directories = {.resources = engine::executableDirectory(),
                                           .documents = directory.path(),
                                           .temporary = directory.path()},
                           .seed = 1},
                          console);
    const game::NuboGetaway game(engine);
    const engine::ScopeExit clear([&engine] { engine.clear(); });
    const auto scene = engine::moduleAs<engine::Scene>(engine.modules().load(name), name);
    timeBuild(engine, *scene);

    engine::Seconds total{0};
    for ([[maybe_unused]] const auto iteration : state) {
        const engine::Seconds taken = timeBuild(engine, *scene);
        state.SetIterationTime(taken.count());
        total += taken;
    }
    state.counters["frames"] = {total / engine::kFrameTime, benchmark::Counter::kAvgIterations};
}

BENCHMARK_CAPTURE(buildScene, home, game::homeSceneName)->UseManualTime();
BENCHMARK_CAPTURE(buildScene, options, game::settingsSceneName)->UseManualTime();
BENCHMARK_CAPTURE(buildScene, shop, game::shopSceneName)->UseManualTime();
BENCHMARK_CAPTURE(buildScene, selection, game::characterSelectionSceneName)->UseManualTime();
BENCHMARK_CAPTURE(buildScene, run, game::gameSceneName)->UseManualTime();
BENCHMARK_CAPTURE(buildScene, pause, game::pauseSceneName)->UseManualTime();
BENCHMARK_CAPTURE(buildScene, gameOver, game::gameOverSceneName)->UseManualTime();

} // namespace
