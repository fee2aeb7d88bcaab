/*
 * Holds one kit button for each state and shows only the current one. Names and buttons lie in
 * parallel lists, and a key given as a number or a name is first turned into a position from 1.
 * All switching, stepping included, ends in setState.
 */
#include "zellibrary/ui/buttons/ZelStateButton.hpp"

#include "zellibrary/core/Diagnostics.hpp"

#include <algorithm>

namespace zel {

ZelStateButton::ZelStateButton(engine::Display& display, const Options& options)
    : Group(display), initialState_(options.initialState) {
    for (const State& state : options.states) {
        auto& button = add<KitButton>(state.button);
        button.setVisible(false);
        buttons_.push_back(&button);
        names_.push_back(state.state);
    }
    // All buttons are hidden by now, so a key that matches no state leaves them that way.
    setState(initialState_);
}

std::optional<StateName> ZelStateButton::currentState() const {
    return currentStateIndex_ ? names_[*currentStateIndex_ - 1] : std::nullopt;
}

KitButton* ZelStateButton::currentStateButton() const {
    return currentStateIndex_ ? buttons_[*currentStateIndex_ - 1] : nullptr;
}

void ZelStateButton::setState(const StateKey& state) {
    const int position = positionOf(state);
    if (position < 1 || position > count()) {
        return;
    }
    // The position must be stored before the loop, as currentStateButton reads it.
    currentStateIndex_ = position;
    for (KitButton* button : buttons_) {
        button->setVisible(button == currentStateButton());
    }
}

void ZelStateButton::removeTouchListeners() {
    for (KitButton* button : buttons_) {
        button->onPress = nullptr;
        button->onDrag = nullptr;
        button->onRelease = nullptr;
    }
}

int ZelStateButton::positionOf(const StateKey& state) const {
    if (const int* position = std::get_if<int>(&state)) {
        return *position;
    }
    const bool* flag = std::get_if<bool>(&state);
    const StateName name = flag != nullptr ? StateName(*flag) : std::get<std::string>(state);
    // The search runs from the end, and the distance to rend is the position from 1: a match on
    // the last of three gives 3, no match 0.
    return static_cast<int>(names_.rend() - std::find(names_.rbegin(), names_.rend(), name));
}

void ZelStateButton::step(int direction) {
    if (!currentStateIndex_) {
        fail("ZelStateButton", direction > 0 ? "goToNextState" : "goToPreviousState",
             "there is no current state");
    }
    // Adding the count keeps the remainder from going negative: from state 1 of three, a step back
    // gives (0 - 1 + 3) % 3 + 1 = 3.
    setState((*currentStateIndex_ - 1 + direction + count()) % count() + 1);
}

} // namespace zel
