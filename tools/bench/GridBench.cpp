// A frame of a scrolling grid, without drawing, near its origin and very far from it.

#include "bench/BootedGame.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/ui/streaming/ZelGridController.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>

namespace {

constexpr double kCellSize = 56;
constexpr engine::Vec2 kStep{-8, -6}; ///< Ten units.

zel::ZelGridController::Cell cellOf(const char* frame) {
    return {.image = {.name = frame,
                      .imageSheet = "assets/General/general.png",
                      .sheetInfo = "assets.General.general"}};
}

class Scroll {
public:
    const engine::Group& cells() const { return cells_; }

    void frame(engine::Vec2 step) {
        cells_.translate(step);
        grid_.update();
        game_.engine().step();
    }

private:
    bench::BootedGame game_;
    engine::Group& cells_ = game_.engine().display().add<engine::Group>();
    zel::ZelGridController grid_{
        game_.library().ui(),
        cells_,
        {.images = {{cellOf("bt_facebook_pressed"), cellOf("bt_moregames_pressed")}},
         .width = kCellSize,
         .height = kCellSize}};
};

double heapBytes() {
    return static_cast<double>(mallinfo2().uordblks);
}

/// The argument is the distance already scrolled. Neither the time nor `peakHeap`, the most bytes
/// that the grid has gained since it was built, is to depend on it.
void frameOfAGrid(benchmark::State& state) {
    constexpr int kFramesEachWay = 28;
    constexpr int kRoundTrip = 2 * kFramesEachWay;
    constexpr double kHaste = 5;
    // To and fro, so that the measurement itself takes the grid no further.
    const auto stepOf = [](int frame) { return frame < kFramesEachWay ? kStep : -kStep; };

    Scroll scroll;
    const double heapAtStart = heapBytes();
    while (scroll.cells().position().length() < static_cast<double>(state.range(0))) {
        scroll.frame(kStep * kHaste);
    }
    double peak = 0;
    for (int frame = 0; frame < kRoundTrip; ++frame) {
        scroll.frame(stepOf(frame));
        peak = std::max(peak, heapBytes() - heapAtStart);
    }
    state.counters["peakHeap"] = peak;

    while (state.KeepRunningBatch(kRoundTrip)) {
        for (int frame = 0; frame < kRoundTrip; ++frame) {
            scroll.frame(stepOf(frame));
        }
    }
}
BENCHMARK(frameOfAGrid)->Arg(100)->Arg(1'000'000)->Iterations(5600)->Unit(benchmark::kMicrosecond);

} // namespace
