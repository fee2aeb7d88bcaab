#pragma once

#include "engine/core/Timers.hpp"
#include "zellibrary/core/Time.hpp"
#include "zellibrary/time/LiveRecords.hpp"
#include "zellibrary/time/RecordHandle.hpp"

#include <functional>
#include <memory>
#include <string>

namespace zel {

class ZelPausableTimer;

using engine::kForever;

struct TimerEvent {
    std::string name;
    std::string userData;
    Milliseconds time{0};
};

using TimerListener = std::function<void(const TimerEvent&)>;

struct TimerOptions {
    /// Both are copied into every event.
    std::string name;
    std::string userData;
    /// After the last firing of a timer that does not repeat for ever, with the same event.
    TimerListener onEnd;
};

/// One timer, which keeps what is left of its interval while it is paused. Its listener may pause,
/// resume or cancel it. While it runs the library holds it; while it is paused only its handles
/// and its subscription do, and without them it ends.
class TimerRecord : public engine::Activity, public std::enable_shared_from_this<TimerRecord> {
public:
    TimerRecord(ZelPausableTimer& timers, Milliseconds duration, TimerListener listener, int count,
                TimerOptions options);

    void pause();
    void resume();

    bool paused() const { return paused_; }
    bool isInfinite() const { return count_ == kForever; }
    /// Firings so far; not counted for ever-repeating timers.
    int counter() const { return counter_; }
    /// Of the current interval, as of the last firing or pause, before the speed factor.
    Milliseconds remainingTime() const { return remainingTime_; }

private:
    friend ZelPausableTimer;
    using Step = void (TimerRecord::*)();

    void onCancel() override;
    void letGo(bool isOwned);
    void endIfUnheld();
    void arm(Milliseconds interval, Step step, int iterations);
    void armFullIntervals();
    void fire();
    void fireAfterResume();

    ZelPausableTimer& timers_;
    Milliseconds duration_;
    TimerListener listener_;
    int count_;
    TimerOptions options_;
    int counter_ = 0;
    bool paused_ = false;
    Milliseconds intervalStartTime_;
    Milliseconds remainingTime_;
    engine::Subscription call_;
    std::weak_ptr<RecordHold> hold_;
    bool isOwned_ = false;
};

using Timer = RecordHandle<TimerRecord>;

/// Makes and owns every timer of the library, running or paused, until it ends.
class ZelPausableTimer {
public:
    static constexpr double NORMAL = 1;
    static constexpr double FAST = 0.5;
    static constexpr double SLOW = 2;

    ZelPausableTimer(engine::Timers& timers, const engine::Clock& clock)
        : timers_(timers), clock_(clock) {}

    /// Multiplies every interval that is scheduled from now on. It must be positive.
    void setSpeed(double speed);
    double speed() const { return speed_; }

    /// A timer without a listener ends at its first firing, without `onEnd`.
    Timer newTimer(Milliseconds delay, TimerListener listener, int iterations = 1,
                   TimerOptions options = {});

    /// These reach every timer, registered or not, whoever owns or paused it. A timer that nothing
    /// holds ends when it is paused.
    void pauseAllTimers();
    void resumeAllTimers();
    void cancelAllTimers() { records_.cancelAll(); }

    std::size_t activeCount() const { return records_.activeCount(); }

private:
    friend TimerRecord;

    engine::Timers& timers_;
    const engine::Clock& clock_;
    double speed_ = NORMAL;
    LiveRecords<TimerRecord> records_;
};

} // namespace zel
