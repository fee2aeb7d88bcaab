/*
 * Keeps pending callbacks in a heap sorted by due time and fires them while moving the game clock
 * along with them. Timers without a delay wait in a second list, which advanceTo moves into the
 * heap before it fires anything. A fired timer with iterations left goes back through enqueue, so
 * one with a 10 ms delay can fire several times within a single frame. Cancelled timers stay in
 * the heap until they are popped or swept out by dropCancelled.
 */
#include "engine/core/Timers.hpp"

#include "engine/core/Clock.hpp"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMinimumSweepSize = 32;

} // namespace

struct Timers::Timer : Activity {
    /// Due times that differ only by rounding count as equal.
    static bool firesAfter(const std::shared_ptr<Timer>& a, const std::shared_ptr<Timer>& b) {
        // The comparison is reversed because the standard heap keeps its greatest element in
        // front. Due times 100.00001 and 100.00002 both round to 1000000 tolerances, so the
        // creation order decides between them.
        return std::pair(std::round(a->due / kTimeTolerance), a->order) >
               std::pair(std::round(b->due / kTimeTolerance), b->order);
    }

    std::function<void()> callback;
    Milliseconds start{0};
    Milliseconds delay{0};
    Milliseconds due{0};
    std::int64_t fired = 0;
    int iterations = 1;
    std::uint64_t order = 0;
};

Handle Timers::schedule(Milliseconds delay, std::function<void()> callback, int iterations) {
    if (queue_.size() >= sweepAt_) {
        dropCancelled();
    }
    const auto timer = std::make_shared<Timer>();
    timer->callback = std::move(callback);
    timer->start = clock_.now();
    timer->delay = delay;
    timer->iterations = iterations;
    timer->order = created_++;
    enqueue(timer);
    return Handle(timer);
}

void Timers::advanceTo(Milliseconds frameTime) {
    // The list is emptied first, so a timer that fire puts back into it waits for the next call
    // instead of running again in this one.
    for (auto& timer : std::exchange(nextFrame_, {})) {
        timer->due = clock_.now();
        queue_.push_back(std::move(timer));
        std::ranges::push_heap(queue_, Timer::firesAfter);
    }
    while (!queue_.empty() && queue_.front()->due <= frameTime + kTimeTolerance) {
        std::ranges::pop_heap(queue_, Timer::firesAfter);
        // The timer leaves the heap before it fires, since its callback may schedule others and so
        // change the heap.
        const auto timer = std::move(queue_.back());
        queue_.pop_back();
        if (timer->isActive()) {
            // The tolerance lets in timers due just after the frame's end; the clock must not pass
            // that end for them.
            clock_.advanceTo(std::min(timer->due, frameTime));
            fire(timer);
        }
    }
    clock_.advanceTo(frameTime);
}

void Timers::cancelAll() {
    for (const Queue& timers : {std::exchange(queue_, {}), std::exchange(nextFrame_, {})}) {
        for (const auto& timer : timers) {
            timer->cancel();
        }
    }
}

std::size_t Timers::activeCount() const {
    return static_cast<std::size_t>(std::ranges::count_if(queue_, &Timer::isActive) +
                                    std::ranges::count_if(nextFrame_, &Timer::isActive));
}

void Timers::enqueue(std::shared_ptr<Timer> timer) {
    if (timer->delay > kTimeTolerance) {
        // Reckoned from the start, not from the last firing, so rounding errors do not add up:
        // start 1000, delay 250 and two firings give 1000 + 250 * 3 = 1750.
        timer->due = timer->start + timer->delay * static_cast<double>(timer->fired + 1);
        queue_.push_back(std::move(timer));
        std::ranges::push_heap(queue_, Timer::firesAfter);
    } else {
        nextFrame_.push_back(std::move(timer));
    }
}

void Timers::fire(const std::shared_ptr<Timer>& timer) {
    ++timer->fired;
    // The next round is queued, or the last one closed, before the callback runs, so a cancelAll
    // from inside the callback reaches this timer too.
    if (timer->iterations > kForever && timer->fired >= timer->iterations) {
        timer->cancel();
    } else {
        enqueue(timer);
    }
    timer->callback();
}

void Timers::dropCancelled() {
    // Destroying a callback may schedule again, so it waits until the heap is whole.
    const auto cancelled =
        std::partition(queue_.begin(), queue_.end(), std::mem_fn(&Timer::isActive));
    const Queue dropped(std::make_move_iterator(cancelled), std::make_move_iterator(queue_.end()));
    queue_.erase(cancelled, queue_.end());
    std::ranges::make_heap(queue_, Timer::firesAfter);
    // Doubling the survivors keeps sweeps rare: 10 left give a limit of 32, 100 left give 200.
    sweepAt_ = std::max(kMinimumSweepSize, 2 * queue_.size());
}

} // namespace engine
