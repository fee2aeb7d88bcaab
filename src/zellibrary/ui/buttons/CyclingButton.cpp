/*
 * Shows one of several image buttons and moves on to the next when it is released. Every image
 * gets its own button at construction, and the release handler of each hides it and shows its
 * successor, so a tap never creates or removes a button.
 */
#include "zellibrary/ui/buttons/CyclingButton.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/buttons/Button.hpp"

#include <utility>

namespace zel {
namespace {

// Gives a handler that does nothing for a short list or an empty entry, so callers can run the
// result untested.
std::function<void()> handlerAt(const CyclingButton::Handlers& handlers, std::size_t index) {
    if (index < handlers.size() && handlers[index]) {
        return handlers[index];
    }
    return [] {};
}

} // namespace

CyclingButton::CyclingButton(UiContext& ui, const Options& options) : Group(ui.display) {
    if (options.buttons.size() < 2) {
        fail("ZelStateButton", "new", "at least two images are needed");
    }
    for (std::size_t index = 0; index < options.buttons.size(); ++index) {
        buttons_.push_back(&addButton(ui, options, index));
        // The button has just been added, so the child count is its position from 1. An absent
        // defaultVisible equals no count.
        buttons_.back()->setVisible(options.defaultVisible == numChildren());
    }
}

Button& CyclingButton::addButton(UiContext& ui, const Options& options, std::size_t index) {
    Button::Options button{.defaultSrc = Button::ImageFile{options.buttons[index]}};
    if (index < options.buttonsOver.size() && !options.buttonsOver[index].empty()) {
        button.overSrc = Button::ImageFile{options.buttonsOver[index]};
    }
    button.onPress = [handler = handlerAt(options.onPressArray, index)](const auto&) {
        handler();
        return true;
    };
    button.onRelease = [this, index,
                        handler = handlerAt(options.onReleaseArray, index)](const auto&) {
        buttons_[index]->setVisible(false);
        // The remainder leads from the last image to the first: of three, index 2 goes to (2 + 1)
        // % 3 = 0.
        buttons_[(index + 1) % buttons_.size()]->setVisible(true);
        handler();
        return true;
    };
    return add<Button>(ui, std::move(button));
}

} // namespace zel
