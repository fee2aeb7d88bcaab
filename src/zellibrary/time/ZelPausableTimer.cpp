/*
 * Builds pausable timers on the engine's plain scheduled calls. A new record is armed for its full
 * intervals; pausing cancels the engine call and keeps the rest of the interval, and resuming
 * schedules one call for that rest, after which full intervals take over. Speed is applied only
 * where a call is scheduled or elapsed time is read back, so the durations in a record are free of
 * it.
 */
#include "zellibrary/time/ZelPausableTimer.hpp"

#include "engine/core/Clock.hpp"
#include "zellibrary/core/Diagnostics.hpp"

#include <algorithm>

namespace zel {

TimerRecord::TimerRecord(ZelPausableTimer& timers, Milliseconds duration, TimerListener listener,
                         int count, TimerOptions options)
    : timers_(timers), duration_(duration), listener_(std::move(listener)),
      count_(std::max(count, kForever)), options_(std::move(options)),
      intervalStartTime_(timers.clock_.now()), remainingTime_(duration) {}

void TimerRecord::pause() {
    call_.cancel();
    // Only the first of several pauses takes the elapsed time off. With 1000 ms at speed 2, a
    // pause after 500 ms on the clock counts 250 and leaves 750, which `resume` schedules as 1500.
    // An overdue call leaves zero, not a negative rest.
    if (!std::exchange(paused_, true)) {
        const Milliseconds elapsed = (timers_.clock_.now() - intervalStartTime_) / timers_.speed_;
        remainingTime_ = std::max(remainingTime_ - elapsed, Milliseconds::zero());
    }
    endIfUnheld();
}

void TimerRecord::resume() {
    if (isActive() && std::exchange(paused_, false)) {
        intervalStartTime_ = timers_.clock_.now();
        arm(remainingTime_, &TimerRecord::fireAfterResume, 1);
    }
}

void TimerRecord::onCancel() {
    call_.cancel();
    timers_.records_.noteEnded();
}

void TimerRecord::letGo(bool isOwned) {
    isOwned_ = isOwned;
    endIfUnheld();
}

void TimerRecord::endIfUnheld() {
    // A running timer needs no holder, since its listener is still to come. A paused one that
    // nobody can reach could never be resumed, so it ends.
    if (paused_ && !isOwned_ && hold_.expired()) {
        cancel();
    }
}

void TimerRecord::arm(Milliseconds interval, Step step, int iterations) {
    // The engine's call does not keep the record alive, but the locked pointer does for the length
    // of the step, even if the listener gives up the last handle.
    auto call = [weak = weak_from_this(), step] {
        if (const auto record = weak.lock()) {
            ((*record).*step)();
        }
    };
    call_ = timers_.timers_.schedule(interval * timers_.speed_, std::move(call), iterations);
}

void TimerRecord::armFullIntervals() {
    // Firings already made are taken off: a timer of 5 that has fired twice is armed for 3 more.
    arm(duration_, &TimerRecord::fire, isInfinite() ? kForever : count_ - counter_);
}

void TimerRecord::fire() {
    if (!listener_) {
        cancel();
        return;
    }
    // The next interval starts before the listener runs, so a pause from inside keeps all of it.
    remainingTime_ = duration_;
    intervalStartTime_ = timers_.clock_.now();

    const TimerEvent event{options_.name, options_.userData, intervalStartTime_};
    listener_(event);
    // The count moves after the listener, which therefore reads 0 from `counter()` during the
    // first firing.
    if (!isInfinite() && ++counter_ >= count_) {
        cancel();
        if (options_.onEnd) {
            options_.onEnd(event);
        }
    }
}

void TimerRecord::fireAfterResume() {
    fire();
    // If the listener paused the timer, arming is left to `resume`; if the timer has ended,
    // nothing is left to arm.
    if (isActive() && !paused_) {
        armFullIntervals();
    }
}

void ZelPausableTimer::setSpeed(double speed) {
    // Written as a negation so that NaN is refused along with zero and negative numbers.
    if (!(speed > 0)) {
        fail("ZelPausableTimer", "setSpeed", "speed must be positive");
    }
    speed_ = speed;
}

Timer ZelPausableTimer::newTimer(Milliseconds delay, TimerListener listener, int iterations,
                                 TimerOptions options) {
    const auto record = std::make_shared<TimerRecord>(*this, delay, std::move(listener), iterations,
                                                      std::move(options));
    record->armFullIntervals();
    records_.add(record);
    // The record and its hold refer to each other weakly, so neither keeps the other alive.
    auto hold = std::make_shared<RecordHold>([weak = std::weak_ptr(record)](bool isOwned) {
        if (const auto held = weak.lock()) {
            held->letGo(isOwned);
        }
    });
    record->hold_ = hold;
    return Timer(record, std::move(hold));
}

void ZelPausableTimer::pauseAllTimers() {
    records_.forEachNewestFirst([](TimerRecord& record) { record.pause(); });
}

void ZelPausableTimer::resumeAllTimers() {
    records_.forEachNewestFirst([](TimerRecord& record) { record.resume(); });
}

} // namespace zel
