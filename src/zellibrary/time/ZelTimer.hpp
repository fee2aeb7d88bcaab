#pragma once

#include "zellibrary/time/Registry.hpp"
#include "zellibrary/time/Slots.hpp"
#include "zellibrary/time/ZelPausableTimer.hpp"

#include <functional>
#include <string_view>

namespace zel {

/// The timer functions of everything above the engine. Every timer can be paused through its
/// handle, and `cancelAll` ends all that are registered.
///
/// The listener must not outlive what it touches: keep the timer in an `engine::Subscription` or
/// in `TimerControls`, or guard the listener.
class ZelTimer {
public:
    using Listener = std::function<void()>;

    explicit ZelTimer(ZelPausableTimer& timers) : timers_(timers) {}

    /// `iterations` may be `kForever`.
    Timer delayedCall(Milliseconds delay, Listener listener, int iterations = 1,
                      Registration registration = Registration::Registered);
    Timer delayedCall(Milliseconds delay, Listener listener, Registration registration) {
        return delayedCall(delay, std::move(listener), 1, registration);
    }

    void cancelAll() { registry_.cancelAll(); }

private:
    ZelPausableTimer& timers_;
    Registry<Timer> registry_;
};

/// The named and numbered timers of one object, which holds this as a member or a base. They are
/// registered, and end with the object.
class TimerControls {
public:
    explicit TimerControls(ZelTimer& timers) : timers_(timers) {}

    /// Cancels a running timer of that name; a paused one stays until it is resumed or stopped.
    void startTimer(std::string_view name, Milliseconds delay, ZelTimer::Listener listener,
                    int iterations = 1);
    /// Takes a numbered slot that no running or paused timer has.
    void startTimer(Milliseconds delay, ZelTimer::Listener listener, int iterations = 1);

    void pauseTimer(const Slot& slot);
    /// A newer timer of the same name loses the name, and runs on in a numbered slot.
    void resumeTimer(const Slot& slot);
    void stopTimer(const Slot& slot);

    void pauseAllTimers();
    void resumeAllTimers();
    void stopAllTimers();

private:
    int freeNumber();
    void move(const Slot& slot, Slots<Timer>& from, Slots<Timer>& to);

    ZelTimer& timers_;
    Slots<Timer> running_;
    Slots<Timer> paused_;
};

} // namespace zel
