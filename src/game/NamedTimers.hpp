#pragma once

#include "zellibrary/time/Slots.hpp"
#include "zellibrary/time/ZelTimer.hpp"

#include <string_view>
#include <utility>

namespace game {

/// The timers of one object, which holds this as a base or a member. A name never stands for two
/// timers, paused or not; an operation on a name without one does nothing. They are registered, and
/// end with the object.
class NamedTimers {
public:
    explicit NamedTimers(zel::ZelTimer& timers) : timers_(timers) {}

    /// `iterations` may be `zel::kForever`.
    void startTimer(std::string_view name, engine::Milliseconds delay,
                    zel::ZelTimer::Listener listener, int iterations = 1) {
        slots_.put(name, timers_.delayedCall(delay, std::move(listener), iterations));
    }

    void stopTimer(std::string_view name) { slots_.take(name).cancel(); }
    void pauseTimer(std::string_view name) { slots_.at(name).pause(); }
    void resumeTimer(std::string_view name) { slots_.at(name).resume(); }

    void stopAllTimers() { slots_.cancelAll(); }
    void pauseAllTimers() { slots_.pauseAll(); }
    void resumeAllTimers() { slots_.resumeAll(); }

private:
    zel::ZelTimer& timers_;
    zel::Slots<zel::Timer> slots_;
};

} // namespace game
