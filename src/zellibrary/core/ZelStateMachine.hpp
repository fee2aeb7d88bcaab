#pragma once

#include "engine/core/Error.hpp"

#include <functional>
#include <map>
#include <tuple>

namespace zel {

/// A table-driven state machine, held as a member of its `Owner`. Callbacks receive the owner and
/// the parameters of the change, so one definition serves any number of objects.
///
/// A change runs the old state's `onExit`, the transition's `onTransition`, loads the new state
/// and runs its `onEnter`. A callback may itself change the state.
template <class Owner, class State, class Input, class... Params>
class ZelStateMachine {
public:
    using Callback = std::function<void(Owner&, const Params&...)>;

    struct Transition {
        State state;
        Callback onTransition;
    };

    struct StateEntry {
        Callback onEnter;
        Callback onExit;
        std::map<Input, Transition> transitionTable;
    };

    struct Definition {
        State initialState;
        std::tuple<Params...> initialParameters;
        std::map<State, StateEntry> states;
    };

    /// Starts in the initial state without entering it. `definition` must outlive the machine.
    ZelStateMachine(Owner& owner, const Definition& definition)
        : owner_(owner), definition_(definition) {
        loadState(definition.initialState);
    }

    const State& state() const { return current_->first; }

    /// Makes `state` current without calling anything.
    void loadState(const State& state) {
        const auto found = definition_.states.find(state);
        engine::ensure(found != definition_.states.end(),
                       "ERROR : ZelUtil :  loadMachineState - Attempt to transition to nil state.");
        current_ = found;
    }

    /// A full change, also to the state that is current.
    void setState(State state, const Callback& onTransition, const Params&... params) {
        exitState(params...);
        call(onTransition, params...);
        loadState(state);
        enterState(params...);
    }

    /// An input that the current state does not take is ignored.
    void transitionWithInput(const Input& input, const Params&... params) {
        const auto& table = current_->second.transitionTable;
        if (const auto found = table.find(input); found != table.end()) {
            setState(found->second.state, found->second.onTransition, params...);
        }
    }

    /// A full change to the initial state, with the definition's `initialParameters`.
    void resetState() {
        std::apply([this](const Params&... params) { resetStateWith(params...); },
                   definition_.initialParameters);
    }
    void resetStateWith(const Params&... params) {
        setState(definition_.initialState, {}, params...);
    }

    void enterState(const Params&... params) { call(current_->second.onEnter, params...); }
    void exitState(const Params&... params) { call(current_->second.onExit, params...); }

private:
    void call(const Callback& callback, const Params&... params) {
        if (callback) {
            callback(owner_, params...);
        }
    }

    Owner& owner_;
    const Definition& definition_;
    typename std::map<State, StateEntry>::const_iterator current_;
};

} // namespace zel
