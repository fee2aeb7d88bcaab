#pragma once

#include "zellibrary/core/ZelStateMachine.hpp"
#include "zellibrary/time/ZelTimer.hpp"

#include <string_view>

namespace engine {
class EventChannel;
}

namespace zel {

class ZelReactionTimer;

/// Posted on the global channel while the timer is still in the state that it is leaving.
struct ReactionTimerEvent {
    static constexpr std::string_view name = "reactionTimer";
    enum class Phase { Start, Goal, Stop };

    Phase phase;
    ZelReactionTimer& target;
    Milliseconds startTime;
    Milliseconds stopTime;
    Milliseconds reactionTime;
};

/// Measures how long a player takes to `stop` once a goal moment has come, paused time left out.
/// An operation that makes no sense in the current state is ignored.
class ZelReactionTimer {
public:
    enum class State { Stoped, Started, Goal, StartedPaused, GoalPaused };

    struct Options {
        Milliseconds timegoal{0};   ///< From the start to the goal.
        Milliseconds timeout{5000}; ///< From the goal until the timer stops by itself.
    };

    ZelReactionTimer(ZelTimer& timers, const engine::Clock& clock, engine::EventChannel& events,
                     Options options);

    void start() { machine_.transitionWithInput(Input::Start); }
    /// Brings the goal about now; once it has come, this is the player's reaction and stops.
    void strikeGoal();
    void stop() { machine_.transitionWithInput(Input::Stop); }
    void pause() { machine_.transitionWithInput(Input::Pause); }
    void resume() { machine_.transitionWithInput(Input::ResumeStart); }
    void reset() { machine_.transitionWithInput(Input::Reset); }

    State state() const { return machine_.state(); }
    Milliseconds startTime() const { return times_.start; }
    Milliseconds stopTime() const { return times_.stop; }
    Milliseconds pausedTime() const { return times_.paused; }
    /// Negative for a stop before the goal.
    Milliseconds reactionTime() const { return times_.reaction; }

private:
    enum class Input { Start, ReachGoal, Stop, Pause, ResumeStart, Reset };
    using Machine = ZelStateMachine<ZelReactionTimer, State, Input>;

    struct Times {
        Milliseconds start{0};
        Milliseconds stop{0};
        Milliseconds reaction{0};
        Milliseconds paused{0};
        Milliseconds pauseStart{0};
    };

    static const Machine::Definition& definition();

    void onStart();
    void onGoal();
    void onStop();
    void onPause();
    void onResume();
    void onReset();
    void post(ReactionTimerEvent::Phase phase);

    const engine::Clock& clock_;
    engine::EventChannel& events_;
    Options options_;
    Times times_;
    Machine machine_;
    TimerControls timers_;
};

} // namespace zel
