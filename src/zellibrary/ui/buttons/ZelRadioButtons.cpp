/*
 * Keeps a group of two-state buttons in which selecting one deselects the others. Each tap runs
 * the group's action for the look that is showing, then that look's own release handler. The
 * selection is not stored apart: it is read from the current state of each button, so counts and
 * tests follow whatever the buttons show.
 */
#include "zellibrary/ui/buttons/ZelRadioButtons.hpp"

#include "zellibrary/core/Diagnostics.hpp"

#include <algorithm>
#include <utility>

namespace zel {
namespace {

// These are positions in the list of states that the constructor builds, so they must change
// together with its order.
constexpr int kSelected = 1;
constexpr int kDeselected = 2;

/// `look` with `action` ahead of its own release handler.
ButtonParams onReleaseFirst(ButtonParams look, std::function<void()> action) {
    look.onRelease = [action = std::move(action),
                      own = std::move(look.onRelease)](const KitButton::Event& event) {
        action();
        if (own) {
            own(event);
        }
    };
    return look;
}

} // namespace

ZelRadioButtons::ZelRadioButtons(engine::Display& display, const ButtonFactory& factory,
                                 const Options& options)
    : Group(display), onSelectButton_(options.onSelectButton),
      onDeselectButton_(options.onDeselectButton) {
    for (const Looks& looks : options.buttonsParams) {
        const int position = numChildren() + 1;
        const engine::Vec2 place = options.buttonOffset * (position - 1);
        // The selected look asks to be deselected and the other to be selected. The initial state
        // is set directly, so no listener hears of it.
        const StateButtonParams params{
            .states = {onReleaseFirst(looks.selected,
                                      [this, position] { deselectButton(position); }),
                       onReleaseFirst(looks.deselected,
                                      [this, position] { selectButton(position); })},
            .initialState = position == options.initialIndex ? kSelected : kDeselected,
            .x = place.x,
            .y = place.y};
        buttons_.push_back(&factory.newStateButton(*this, params));
    }
}

bool ZelRadioButtons::isSelected(int position) const {
    return buttonAt(position).currentStateIndex() == kSelected;
}

int ZelRadioButtons::selectedButtonsCount() const {
    return static_cast<int>(
        std::ranges::count(buttons_, std::optional(kSelected), &ZelStateButton::currentStateIndex));
}

void ZelRadioButtons::selectButton(int position) {
    // Looking the button up first makes a bad position throw before anything is deselected.
    ZelStateButton& button = buttonAt(position);
    // A button that was already selected is deselected and selected again, so both listeners are
    // called for it.
    deselectAllButtons();
    button.setState(kSelected);
    if (onSelectButton_) {
        onSelectButton_(button, position);
    }
}

void ZelRadioButtons::deselectButton(int position, Force force) {
    // Without force the last selected button stays as it is, and its listener is not called.
    if (!isSelected(position) || (force == Force::No && selectedButtonsCount() < 2)) {
        return;
    }
    ZelStateButton& button = buttonAt(position);
    button.setState(kDeselected);
    if (onDeselectButton_) {
        onDeselectButton_(button, position);
    }
}

void ZelRadioButtons::deselectAllButtons() {
    for (int position = 1; position <= std::ssize(buttons_); ++position) {
        deselectButton(position, Force::Yes);
    }
}

ZelStateButton& ZelRadioButtons::buttonAt(int position) const {
    if (position < 1 || position > std::ssize(buttons_)) {
        fail("ZelRadioButtons", "button", "the group has no such button");
    }
    return *buttons_[position - 1];
}

int ZelRadioButtons::positionOf(const ZelStateButton& button) const {
    // A button that is not in the group gives one more than the count, such as 4 in a group of
    // three, which buttonAt then rejects.
    return static_cast<int>(std::ranges::find(buttons_, &button) - buttons_.begin()) + 1;
}

} // namespace zel
