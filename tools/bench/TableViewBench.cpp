// A frame of a table view that a finger drags, and the display objects that it holds, for lists of
// very different lengths.

#include "bench/BootedGame.hpp"
#include "bench/CpuTime.hpp"
#include "bench/Rounds.hpp"
#include "bench/Subject.hpp"
#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/ui/lists/ZelTableView.hpp"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstddef>
#include <vector>

namespace bench {
namespace {

using Phase = engine::TouchEvent::Phase;

constexpr double kRowSize = 60;
/// The finger goes this many rows down and up again, at one row a frame.
constexpr int kSweep = 60;

zel::ZelTableView::Options tableOf(int entries) {
    zel::ZelTableView::Options options{.rowSize = kRowSize};
    for (int entry = 0; entry < entries; ++entry) {
        options.data.push_back(fmt::format("Entry {:06}", entry));
    }
    return options;
}

/// A table view with a finger on it, in the middle of its entries.
class DraggedList {
public:
    explicit DraggedList(int entries)
        : objectsBefore_(engine_.display().objectCount()),
          list_(zel::ZelTableView::newList(game_.library().ui(), engine_.display().stage(),
                                           tableOf(entries))) {
        list_.scrollTo(-(entries - kSweep) * kRowSize / 2, {});
        engine_.step();
        engine_.touch(Phase::Began, finger_);
    }

    engine::Seconds timeRoundTrip() {
        return cpuTimeOf([this] {
            sweep(-kRowSize);
            sweep(kRowSize);
        });
    }

    /// After the round trips that it has made.
    double objectsHeld() const {
        return static_cast<double>(engine_.display().objectCount() - objectsBefore_);
    }

private:
    void sweep(double step) {
        const double start = list_.listItems().y();
        for (int frame = 0; frame < kSweep; ++frame) {
            finger_.y += step;
            engine_.touch(Phase::Moved, finger_);
            engine_.step();
        }
        engine::ensure(list_.listItems().y() != start, "the list does not follow the finger");
    }

    BootedGame game_;
    engine::Engine& engine_ = game_.engine();
    std::size_t objectsBefore_;
    zel::ZelTableView& list_;
    engine::Vec2 finger_{100, 100};
};

Result frameOfATableView(benchmark::State& state) {
    DraggedList huge(100'000);
    DraggedList small(100);
    return meanFrame(
        state, 2 * kSweep, [&] { return huge.timeRoundTrip(); },
        [&] { return small.timeRoundTrip(); });
}

Result objectsOfATableView(benchmark::State& state) {
    DraggedList huge(100'000);
    DraggedList small(100);
    for ([[maybe_unused]] const auto round : state) {
        huge.timeRoundTrip();
        small.timeRoundTrip();
    }
    return {huge.objectsHeld(), small.objectsHeld()};
}

} // namespace

std::vector<Subject> tableViewSubjects() {
    return {{"List of 100,000 entries: a frame", "the same with 100 entries", kMicroseconds,
             kTheSame, 500, frameOfATableView},
            {"List of 100,000 entries: objects", "the same with 100 entries", kDisplayObjects,
             kTheSame, 3, objectsOfATableView}};
}

} // namespace bench
