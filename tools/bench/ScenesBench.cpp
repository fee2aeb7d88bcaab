// Building each scene once its assets are loaded, against the time of one frame.

#include "bench/BootedGame.hpp"
#include "bench/CpuTime.hpp"
#include "bench/Rounds.hpp"
#include "bench/Subject.hpp"
#include "engine/display/Display.hpp"
#include "engine/scene/Scene.hpp"
#include "game/Constants.hpp"

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace bench {
namespace {

// Builds the scene once in a group of its own. Only `onCreate` and `onWillEnter` run inside
// `cpuTimeOf`, so adding the group and taking the scene down do not count.
engine::Seconds timeBuild(engine::Engine& engine, engine::Scene& scene) {
    engine::Seconds taken{0};
    engine.perform([&] {
        auto& view = engine.display().add<engine::Group>();
        taken = cpuTimeOf([&] {
            scene.onCreate(view, nullptr);
            scene.onWillEnter(nullptr);
        });
        // The same scene object is built again next round, so its last build has to be gone by
        // then.
        scene.onDestroy();
        view.removeSelf();
    });
    engine.step();
    return taken;
}

Result buildScene(benchmark::State& state, std::string_view name) {
    BootedGame game;
    engine::Engine& engine = game.engine();
    const auto scene = engine::moduleAs<engine::Scene>(engine.modules().load(name), name);
    // This time is thrown away: a first build may do work that later ones are spared.
    timeBuild(engine, *scene);
    // One frame a round. The baseline is the constant length of a frame, not a measurement.
    return meanFrame(
        state, 1, [&] { return timeBuild(engine, *scene); },
        [] { return engine::Seconds(engine::kFrameTime); });
}

// A build may take a tenth of the baseline: of 1/30 s, that is about 3.3 ms. The measurement keeps
// only a view of `name`, whose characters must outlive the subject.
Subject building(const std::string& title, std::string_view name) {
    return {"Building a scene: " + title,
            "1/30 s",
            kMilliseconds,
            {.times = 0.1},
            200,
            [name](benchmark::State& state) { return buildScene(state, name); }};
}

} // namespace

std::vector<Subject> sceneSubjects() {
    return {
        building("home", game::homeSceneName),
        building("options", game::settingsSceneName),
        building("shop", game::shopSceneName),
        building("hero selection", game::characterSelectionSceneName),
        building("run", game::gameSceneName),
        building("pause", game::pauseSceneName),
        building("game over", game::gameOverSceneName),
    };
}

} // namespace bench
