#pragma once

#include "zellibrary/time/ZelTimer.hpp"

#include <limits>
#include <string_view>

namespace engine {
class EventChannel;
}

namespace zel {

class ZelChronometer;

inline constexpr std::string_view kChronometerEvent = "chronometer";

/// Posted on the global channel.
struct ChronometerEvent {
    static constexpr std::string_view name = kChronometerEvent;
    enum class Phase {
        TimeChanged,
        TimeUp, ///< A time beyond the range was refused; posted at every such attempt.
    };

    Phase phase;
    ZelChronometer& target;
    Milliseconds tick;
    int tickCount;
    Seconds time;
    Seconds elapsedTime;
};

/// A stopwatch or a countdown that updates itself at every tick. Only `pause` leaves time out:
/// what passes between a `stop` and the next `start` is counted by the first tick.
class ZelChronometer {
public:
    struct Options {
        Milliseconds tick{1000};
        bool countdown = false;
        Seconds initialTime{0};
        Seconds minTime{0};
        Seconds maxTime{std::numeric_limits<double>::infinity()};
    };

    /// Posts its first event at once.
    ZelChronometer(ZelTimer& timers, const engine::Clock& clock, engine::EventChannel& events,
                   Options options);

    Seconds time() const { return time_; }
    int tickCount() const { return tickCount_; }
    /// The sum of all changes since the last reset, refused ones included.
    Seconds elapsedTime() const { return elapsedTime_; }

    void setTime(Seconds time);
    void incrementTime(Seconds change);
    void increaseTime(Seconds amount) { incrementTime(amount); }
    void decreaseTime(Seconds amount) { incrementTime(-amount); }

    void start();
    void stop();
    void pause();
    void resume();
    void reset();
    /// Counts the time since the last update.
    void update();
    void tickEvent();

private:
    void post(ChronometerEvent::Phase phase);

    const engine::Clock& clock_;
    engine::EventChannel& events_;
    Options options_;
    Seconds time_{0};
    int tickCount_ = 0;
    Seconds elapsedTime_{0};
    Seconds referenceTime_{0};
    TimerControls timers_;
};

} // namespace zel
