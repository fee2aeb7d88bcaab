/*
 * Draws an editable text as a wrapped group and replaces that group on every edit. A press
 * released on the group gives the keyboard focus to a native field placed off screen. The edits of
 * that field come back through handlerFunction, which redraws the text and then calls the owner's
 * callback, while a submission clears the focus.
 */
#include "zellibrary/ui/text/ZelTextField.hpp"

#include "engine/device/Keyboard.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/PressTracker.hpp"

namespace zel {
namespace {

// With the native width of 500 the field reaches from -1000 to -500, so it lies wholly left of x =
// 0.
constexpr double kOffScreenLeft = -1000;
constexpr engine::Size kNativeSize{500, 500};

} // namespace

ZelTextField::ZelTextField(engine::Display& display, engine::Keyboard& keyboard,
                           const Options& options)
    : keyboard_(keyboard), position_{options.x, options.y}, look_{options.font, options.size,
                                                                  options.color, options.width,
                                                                  options.backgroundColor},
      callback_(options.callback),
      group_(options.group != nullptr ? *options.group : display.stage()),
      nativeTextField_(keyboard.addTextField(
          engine::Bounds::fromCorner({kOffScreenLeft, options.y}, kNativeSize))) {
    nativeTextField_->on<engine::TextInputEvent>(
        [this](const engine::TextInputEvent& event) { handlerFunction(event); });
    updateText(options.text);
    nativeTextField_->setText(options.text);
}

void ZelTextField::updateText(std::string_view text) {
    textArea_.remove();
    // After `remove` the native field is null, so a later update takes the old text away and draws
    // no new one.
    if (!group_ || !nativeTextField_) {
        return;
    }
    engine::Group& area = autoWrappedText(*group_, text, look_);
    area.setReferencePoint(engine::ReferencePoint::Center);
    area.setPosition(position_);
    area.on<engine::TouchEvent>(
        [this, press = engine::PressTracker(area)](const engine::TouchEvent& touch) mutable {
            // The tracker lives in the handler and keeps its state between touches. Each new group
            // starts with a fresh one.
            const auto step = press.follow(touch);
            if (step == engine::PressTracker::Step::Released) {
                keyboard_.setFocus(nativeTextField());
            }
            return step != engine::PressTracker::Step::None;
        });
    textArea_ = area;
}

void ZelTextField::remove() {
    textArea_.remove();
    // The focus is compared and cleared while the native field still exists; once it is removed,
    // the pointer would be null.
    if (nativeTextField_ && keyboard_.focus() == nativeTextField()) {
        keyboard_.setFocus(nullptr);
    }
    nativeTextField_.remove();
}

void ZelTextField::handlerFunction(const engine::TextInputEvent& event) {
    if (event.phase == engine::TextInputEvent::Phase::Submitted) {
        keyboard_.setFocus(nullptr);
    } else if (event.phase == engine::TextInputEvent::Phase::Edited) {
        updateText(event.text);
        // A copy is called, since the callback may destroy this field.
        if (const auto callback = callback_) {
            callback(event.text);
        }
    }
}

} // namespace zel
