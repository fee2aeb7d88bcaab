// A frame of a table view that a finger drags, for lists of very different lengths.

#include "engine/core/Console.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/display/Display.hpp"
#include "game/Application.hpp"
#include "game/config.hpp"
#include "support/TempDirectory.hpp"
#include "zellibrary/ui/lists/ZelTableView.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdint>
#include <iostream>
#include <memory>

namespace {

using Phase = engine::TouchEvent::Phase;

constexpr double kRowSize = 60;
/// The finger goes this many rows down and up again, at one row a frame.
constexpr int kSweep = 60;

/// Boots the library and shows no scene.
struct Idle : engine::Application {
    explicit Idle(engine::Engine& engine) : game(engine) {}

    game::NuboGetaway game;
};

zel::ZelTableView::Options tableOf(std::int64_t entries) {
    zel::ZelTableView::Options options{.rowSize = kRowSize};
    for (std::int64_t entry = 0; entry < entries; ++entry) {
        options.data.push_back(fmt::format("Entry {:06}", entry));
    }
    return options;
}

void scrollingFrameOfATableView(benchmark::State& state) {
    const test::TempDirectory directory;
    engine::Console console(std::cerr);
    engine::Engine engine({.display = game::displayConfig(),
                           .directories = {.resources = engine::executableDirectory(),
                                           .documents = directory.path(),
                                           .temporary = directory.path()}},
                          console);
    zel::UiContext* ui = nullptr;
    engine.launch([&ui](engine::Engine& host) {
        auto idle = std::make_unique<Idle>(host);
        ui = &idle->game.services().library.ui();
        return idle;
    });

    auto& list = zel::ZelTableView::newList(*ui, engine.display().stage(), tableOf(state.range(0)));
    const auto middle = static_cast<double>(state.range(0) - kSweep) / 2;
    list.scrollTo(-middle * kRowSize, {});
    engine.step();

    engine::Vec2 finger{100, 100};
    engine.touch(Phase::Began, finger);
    int frame = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        finger.y += frame++ / kSweep % 2 == 0 ? -kRowSize : kRowSize;
        engine.touch(Phase::Moved, finger);
        engine.step();
    }
    state.counters["rows"] = list.numRender();
    state.counters["objects"] = static_cast<double>(engine.display().objectCount());
}

BENCHMARK(scrollingFrameOfATableView)->Arg(100)->Arg(100'000)->Unit(benchmark::kMicrosecond);

} // namespace
