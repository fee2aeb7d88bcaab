#pragma once

#include "zellibrary/old/KitButton.hpp"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace zel {

using StateName = std::variant<bool, std::string>;
/// A state's position, from 1, or its name.
using StateKey = std::variant<int, bool, std::string>;

/// Several kit buttons in one place, of which one shows at a time. A touch reaches the handlers of
/// that one and changes nothing by itself: switching is up to the owner.
class ZelStateButton : public engine::Group {
public:
    struct State {
        std::optional<StateName> state;
        KitButton::Options button;
    };

    struct Options {
        std::vector<State> states;
        /// One that names no state leaves every button hidden.
        StateKey initialState = 1;
    };

    static ZelStateButton& newButton(Group& parent, const Options& options) {
        return parent.add<ZelStateButton>(options);
    }

    ZelStateButton(engine::Display& display, const Options& options);

    /// In the order of the states.
    const std::vector<KitButton*>& buttons() const { return buttons_; }
    const StateKey& initialState() const { return initialState_; }

    /// All three are absent until a state is set; the name also while a state without one shows.
    std::optional<int> currentStateIndex() const { return currentStateIndex_; }
    std::optional<StateName> currentState() const;
    KitButton* currentStateButton() const;

    /// Ignores a position or a name that no state has.
    void setState(const StateKey& state);
    /// Both wrap around, and throw while no state is set.
    void goToNextState() { step(1); }
    void goToPreviousState() { step(-1); }

    /// Clears `onPress`, `onDrag` and `onRelease` of every state.
    void removeTouchListeners();

private:
    int count() const { return static_cast<int>(buttons_.size()); }
    /// 0 for a name that no state has; of two states with one name, the later.
    int positionOf(const StateKey& state) const;
    void step(int direction);

    std::vector<KitButton*> buttons_;
    std::vector<std::optional<StateName>> names_;
    StateKey initialState_;
    std::optional<int> currentStateIndex_;
};

} // namespace zel
