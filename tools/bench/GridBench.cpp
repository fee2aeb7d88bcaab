// A frame of a scrolling grid, without drawing, near its origin and very far from it.

#include "bench/BootedGame.hpp"
#include "bench/CpuTime.hpp"
#include "bench/Rounds.hpp"
#include "bench/Subject.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/ui/streaming/ZelGridController.hpp"

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bench {
namespace {

constexpr double kCellSize = 56;
constexpr engine::Vec2 kStep{-8, -6}; ///< Ten units.
constexpr int kFramesEachWay = 28;
constexpr int kRoundTrip = 2 * kFramesEachWay;
constexpr double kNear = 100;

zel::ZelGridController::Cell cellOf(const char* frame) {
    return {.image = {.name = frame,
                      .imageSheet = "assets/General/general.png",
                      .sheetInfo = "assets.General.general"}};
}

class Scroll {
public:
    void travel(double distance) {
        constexpr double kHaste = 5;
        while (cells_.position().length() < distance) {
            frame(kStep * kHaste);
        }
    }

    /// To and fro, so that the measurement itself takes the grid no further.
    void frameOfRoundTrip(int number) { frame(number < kFramesEachWay ? kStep : -kStep); }

    engine::Seconds timeRoundTrip() {
        return cpuTimeOf([this] {
            for (int number = 0; number < kRoundTrip; ++number) {
                frameOfRoundTrip(number);
            }
        });
    }

private:
    void frame(engine::Vec2 step) {
        cells_.translate(step);
        grid_.update();
        game_.engine().step();
    }

    BootedGame game_;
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

Result frameOfAGrid(benchmark::State& state, double distance) {
    Scroll far;
    Scroll near;
    far.travel(distance);
    near.travel(kNear);
    return meanFrame(
        state, kRoundTrip, [&] { return far.timeRoundTrip(); },
        [&] { return near.timeRoundTrip(); });
}

/// The most that the grid and the game around it hold during a round trip.
double peakHeapAfter(double distance) {
    const double before = heapBytes();
    Scroll scroll;
    scroll.travel(distance);
    double peak = 0;
    for (int frame = 0; frame < kRoundTrip; ++frame) {
        scroll.frameOfRoundTrip(frame);
        peak = std::max(peak, heapBytes() - before);
    }
    return peak;
}

/// The first round also pays for what the process sets up once, so the last one counts.
Result heapOfAGrid(benchmark::State& state, double distance) {
    Result result;
    for ([[maybe_unused]] const auto round : state) {
        result = {peakHeapAfter(distance), peakHeapAfter(kNear)};
    }
    return result;
}

} // namespace

std::vector<Subject> gridSubjects(Effort effort) {
    const double distance = effort == Effort::Smoke ? 1'000 : 1'000'000;
    const std::string near = "the same after 100 units";
    return {
        {"Grid after 1,000,000 units: a frame", near, kMicroseconds, kTheSame, 300,
         [distance](benchmark::State& state) { return frameOfAGrid(state, distance); }},
        {"Grid after 1,000,000 units: heap", near, kKibibytes, kTheSame, 2,
         [distance](benchmark::State& state) { return heapOfAGrid(state, distance); }},
    };
}

} // namespace bench
