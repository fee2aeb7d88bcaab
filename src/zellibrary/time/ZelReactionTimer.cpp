/*
 * Times a player's reaction with a state machine whose table decides which operations count in
 * which state. Starting sets a timer for the goal, reaching the goal sets a second one for the
 * timeout, and stopping ends both and works out the result. The actions share `times_`, which
 * keeps the last run's results until the next stop or a reset.
 */
#include "zellibrary/time/ZelReactionTimer.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/EventChannel.hpp"

namespace zel {

ZelReactionTimer::ZelReactionTimer(ZelTimer& timers, const engine::Clock& clock,
                                   engine::EventChannel& events, Options options)
    : clock_(clock), events_(events), options_(options), machine_(*this, definition()),
      timers_(timers) {}

void ZelReactionTimer::strikeGoal() {
    // Outside Goal this sends ReachGoal, which only Started accepts, so a strike while stopped or
    // paused does nothing.
    machine_.transitionWithInput(state() == State::Goal ? Input::Stop : Input::ReachGoal);
}

const ZelReactionTimer::Machine::Definition& ZelReactionTimer::definition() {
    // Built at the first call and shared by all instances, which works because it holds member
    // function pointers and no object.
    static const Machine::Definition kDefinition = [] {
        using Self = ZelReactionTimer;
        const Machine::Transition reset{State::Stoped, &Self::onReset};
        const Machine::Transition stop{State::Stoped, &Self::onStop};

        Machine::Definition table{.initialState = State::Stoped};
        table.states[State::Stoped].transitionTable = {
            {Input::Start, {State::Started, &Self::onStart}},
            {Input::Reset, reset},
        };
        table.states[State::Started].transitionTable = {
            {Input::Pause, {State::StartedPaused, &Self::onPause}},
            {Input::ReachGoal, {State::Goal, &Self::onGoal}},
            {Input::Stop, stop},
            {Input::Reset, reset},
        };
        table.states[State::Goal].transitionTable = {
            {Input::Pause, {State::GoalPaused, &Self::onPause}},
            {Input::Stop, stop},
            {Input::Reset, reset},
        };
        // The paused states accept only resuming and resetting, so a stop during a pause is
        // ignored. There are two of them so that resuming leads back to the right state.
        table.states[State::StartedPaused].transitionTable = {
            {Input::ResumeStart, {State::Started, &Self::onResume}},
            {Input::Reset, reset},
        };
        table.states[State::GoalPaused].transitionTable = {
            {Input::ResumeStart, {State::Goal, &Self::onResume}},
            {Input::Reset, reset},
        };
        return table;
    }();
    return kDefinition;
}

void ZelReactionTimer::onStart() {
    times_.start = clock_.now();
    times_.paused = Milliseconds::zero();
    // If the goal is struck early, this timer stays pending. When it fires, ReachGoal has no entry
    // under Goal and is ignored.
    timers_.startTimer(options_.timegoal,
                       [this] { machine_.transitionWithInput(Input::ReachGoal); });
    post(ReactionTimerEvent::Phase::Start);
}

void ZelReactionTimer::onGoal() {
    post(ReactionTimerEvent::Phase::Goal);
    timers_.startTimer(options_.timeout, [this] { stop(); });
}

void ZelReactionTimer::onStop() {
    timers_.stopAllTimers();
    times_.stop = clock_.now();
    // With a start at 1000, a goal after 2000 and 500 of pauses, the goal falls at 3500; a stop at
    // 3800 gives 300, and one at 3200 gives -300.
    times_.reaction = times_.stop - (times_.start + options_.timegoal + times_.paused);
    post(ReactionTimerEvent::Phase::Stop);
}

void ZelReactionTimer::onPause() {
    times_.pauseStart = clock_.now();
    timers_.pauseAllTimers();
}

void ZelReactionTimer::onResume() {
    // Added up, since a run may be paused several times, before and after the goal. Until the
    // resume, the current pause is not included.
    times_.paused += clock_.now() - times_.pauseStart;
    timers_.resumeAllTimers();
}

void ZelReactionTimer::onReset() {
    // Clears the results of the last run as well, and posts no event.
    times_ = {};
    timers_.stopAllTimers();
}

void ZelReactionTimer::post(ReactionTimerEvent::Phase phase) {
    events_.dispatch(ReactionTimerEvent{phase, *this, times_.start, times_.stop, times_.reaction});
}

} // namespace zel
