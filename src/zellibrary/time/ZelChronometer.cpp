/*
 * Keeps a time that moves by what the clock has advanced since the last update, and posts an event
 * for a change made or refused. A repeating timer drives it: each tick passes through `update` and
 * `incrementTime` to `setTime`. Because the step is measured from `referenceTime_` and not taken
 * from the tick length, a late tick loses no time.
 */
#include "zellibrary/time/ZelChronometer.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/EventChannel.hpp"

namespace zel {
namespace {

constexpr std::string_view kChronometerTimer = "kChronometerTimer";

} // namespace

ZelChronometer::ZelChronometer(ZelTimer& timers, const engine::Clock& clock,
                               engine::EventChannel& events, Options options)
    : clock_(clock), events_(events), options_(options), timers_(timers) {
    // This stays in the body, after the members are set, because the event it posts hands out
    // `*this`.
    reset();
}

void ZelChronometer::setTime(Seconds time) {
    // The clock's readings are sums of thirtieths, so a countdown reaches its limit only nearly.
    constexpr Seconds kRoundingSlack{1e-9};
    // A refused time leaves `time_` as it was. A countdown from 3 with one-second ticks posts 2, 1
    // and 0, and the fourth tick posts TimeUp with the time still 0.
    if (time < options_.minTime - kRoundingSlack || time > options_.maxTime + kRoundingSlack) {
        post(ChronometerEvent::Phase::TimeUp);
        return;
    }
    time_ = std::min(std::max(time, options_.minTime), options_.maxTime);
    post(ChronometerEvent::Phase::TimeChanged);
}

void ZelChronometer::incrementTime(Seconds change) {
    // Added before the range check and without its sign, so refused changes count and a
    // countdown's elapsed time grows too.
    elapsedTime_ += std::chrono::abs(change);
    setTime(time_ + change);
}

void ZelChronometer::start() {
    // `startTimer` replaces only a running timer; this also removes a paused one, which a later
    // `resume` would otherwise bring back.
    stop();
    timers_.startTimer(
        kChronometerTimer, std::chrono::abs(options_.tick), [this] { tickEvent(); }, kForever);
}

void ZelChronometer::stop() {
    timers_.stopTimer(kChronometerTimer);
}

void ZelChronometer::pause() {
    // Books the part of the tick that has already run. `resume` then moves the reference to the
    // present, which leaves the pause itself out.
    update();
    timers_.pauseTimer(kChronometerTimer);
}

void ZelChronometer::resume() {
    referenceTime_ = clock_.now();
    timers_.resumeTimer(kChronometerTimer);
}

void ZelChronometer::reset() {
    tickCount_ = 0;
    elapsedTime_ = Seconds::zero();
    referenceTime_ = clock_.now();
    setTime(options_.initialTime);
}

void ZelChronometer::update() {
    // The reference moves first, so that a listener which pauses does not count this time twice.
    const Seconds now = clock_.now();
    const Seconds passed = now - std::exchange(referenceTime_, now);
    incrementTime(options_.countdown ? -passed : passed);
}

void ZelChronometer::tickEvent() {
    ++tickCount_;
    update();
}

void ZelChronometer::post(ChronometerEvent::Phase phase) {
    events_.dispatch(
        ChronometerEvent{phase, *this, options_.tick, tickCount_, time_, elapsedTime_});
}

} // namespace zel
