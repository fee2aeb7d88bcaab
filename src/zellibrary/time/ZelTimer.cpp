/*
 * Gives plain listeners to the pausable timers, and keeps one object's timers in two sets of
 * slots, running and paused. The same name may be in both sets at once, so stopping looks in both.
 * Pausing and resuming go through `move`, which settles what happens when the name is already
 * taken on the other side.
 */
#include "zellibrary/time/ZelTimer.hpp"

namespace zel {

Timer ZelTimer::delayedCall(Milliseconds delay, Listener listener, int iterations,
                            Registration registration) {
    // Stays empty for an empty listener. A lambda around it would count as a listener, and the
    // timer would call an empty function instead of ending at its first firing.
    TimerListener adapted;
    if (listener) {
        adapted = [listener = std::move(listener)](const TimerEvent&) { listener(); };
    }
    Timer timer = timers_.newTimer(delay, std::move(adapted), iterations);
    registry_.add(timer.unheld(), registration);
    return timer;
}

void TimerControls::startTimer(std::string_view name, Milliseconds delay,
                               ZelTimer::Listener listener, int iterations) {
    running_.put(name, timers_.delayedCall(delay, std::move(listener), iterations));
}

void TimerControls::startTimer(Milliseconds delay, ZelTimer::Listener listener, int iterations) {
    running_.put(freeNumber(), timers_.delayedCall(delay, std::move(listener), iterations));
}

void TimerControls::pauseTimer(const Slot& slot) {
    // Paused while its slot still has the handle, so it does not end for want of a holder.
    running_.at(slot).pause();
    move(slot, running_, paused_);
}

void TimerControls::resumeTimer(const Slot& slot) {
    paused_.at(slot).resume();
    move(slot, paused_, running_);
}

void TimerControls::stopTimer(const Slot& slot) {
    running_.take(slot).cancel();
    paused_.take(slot).cancel();
}

void TimerControls::pauseAllTimers() {
    while (!running_.handles().empty()) {
        // The slot is copied because `move` takes the entry out of the map. What it displaces goes
        // to the other set, so this one shrinks each round and the loop ends.
        pauseTimer(Slot(running_.handles().begin()->first));
    }
}

void TimerControls::resumeAllTimers() {
    while (!paused_.handles().empty()) {
        resumeTimer(Slot(paused_.handles().begin()->first));
    }
}

void TimerControls::stopAllTimers() {
    running_.cancelAll();
    paused_.cancelAll();
}

int TimerControls::freeNumber() {
    int number = running_.nextNumber();
    // The number must be free in both sets. With 1 and 2 running and 3 paused, `nextNumber` offers
    // 3 and the result is 4.
    while (running_.at(number).isActive() || paused_.at(number).isActive()) {
        ++number;
    }
    return number;
}

void TimerControls::move(const Slot& slot, Slots<Timer>& from, Slots<Timer>& to) {
    const Timer timer = from.take(slot);
    if (!timer.isActive()) {
        return;
    }
    // Taken out before `put`, which would cancel it. If "a" is paused, started anew and then
    // resumed, the older timer gets "a" back and the newer one moves to a number.
    const Timer displaced = to.take(slot);
    to.put(slot, timer);
    if (displaced.isActive()) {
        to.put(freeNumber(), displaced);
    }
}

} // namespace zel
