// A frame of a scrolling grid, without drawing, near its origin and very far from it.

#include "engine/Engine.hpp"
#include "engine/core/Console.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/display/Display.hpp"
#include "game/Application.hpp"
#include "game/config.hpp"
#include "support/TempDirectory.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/ui/streaming/ZelGridController.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <iostream>
#include <memory>

namespace {

constexpr double kCellSize = 56;
constexpr engine::Vec2 kStep{-8, -6}; ///< Ten units.

/// The game's library and art, with a grid in place of its scenes.
struct GridWorld : engine::Application {
    explicit GridWorld(engine::Engine& engine)
        : game(engine), cells(engine.display().add<engine::Group>()),
          grid(game.services().library.ui(), cells,
               {.images = {{cell("bt_facebook_pressed"), cell("bt_moregames_pressed")}},
                .width = kCellSize,
                .height = kCellSize}) {}

    static zel::ZelGridController::Cell cell(const char* frame) {
        return {.image = {.name = frame,
                          .imageSheet = "assets/General/general.png",
                          .sheetInfo = "assets.General.general"}};
    }

    game::NuboGetaway game;
    engine::Group& cells;
    zel::ZelGridController grid;
};

class Scroll {
public:
    Scroll() {
        engine_.launch([this](engine::Engine& engine) {
            auto world = std::make_unique<GridWorld>(engine);
            world_ = world.get();
            return world;
        });
    }

    const engine::Group& cells() const { return world_->cells; }

    void frame(engine::Vec2 step) {
        world_->cells.translate(step);
        world_->grid.update();
        engine_.step();
    }

private:
    test::TempDirectory directory_;
    engine::Console console_{std::cerr};
    engine::Engine engine_{{.display = game::displayConfig(),
                            .directories = {.resources = engine::executableDirectory(),
                                            .documents = directory_.path(),
                                            .temporary = directory_.path()},
                            .seed = 1},
                           console_};
    GridWorld* world_ = nullptr;
};

double heapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

/// The argument is the distance already scrolled. Neither the time nor `heapGrowth`, the bytes
/// gained on the way there, is to depend on it.
void frameOfAGrid(benchmark::State& state) {
    constexpr int kFramesEachWay = 28;
    constexpr double kHaste = 5;
    Scroll scroll;
    const double heapAtStart = heapBytes();
    while (scroll.cells().position().length() < static_cast<double>(state.range(0))) {
        scroll.frame(kStep * kHaste);
    }
    state.counters["heapGrowth"] = heapBytes() - heapAtStart;
    state.counters["cells"] = scroll.cells().numChildren();

    // To and fro, so that the measurement itself takes the grid no further.
    while (state.KeepRunningBatch(2 * kFramesEachWay)) {
        for (int frame = 0; frame < 2 * kFramesEachWay; ++frame) {
            scroll.frame(frame < kFramesEachWay ? kStep : -kStep);
        }
    }
}
BENCHMARK(frameOfAGrid)->Arg(100)->Arg(1'000'000)->Iterations(5600)->Unit(benchmark::kMicrosecond);

} // namespace
