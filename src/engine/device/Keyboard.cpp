#include "engine/device/Keyboard.hpp"

#include "engine/core/Events.hpp"
#include "engine/display/Display.hpp"

#include <utility>

namespace engine {

Keyboard::Keyboard(Display& display) : display_(display) {}

TextField& Keyboard::addTextField(const Bounds& bounds) {
    if (!fields_) {
        fields_ = display_.systemLayer().add<Group>();
        fields_->toBack();
    }
    auto& field = fields_->add<TextField>(bounds);
    field.on<TouchEvent>([this, &field](const TouchEvent& touch) {
        if (touch.phase == TouchEvent::Phase::Began) {
            setFocus(&field);
        }
        return field.contentBounds().contains(touch.start);
    });
    return field;
}

void Keyboard::setFocus(TextField* field) {
    if (field == focus()) {
        return;
    }
    const Ref<TextField> previous =
        std::exchange(focus_, field != nullptr ? Ref(*field) : Ref<TextField>());
    if (previous) {
        previous->setFocused(false);
    }
    if (field != nullptr && field == focus()) {
        field->setFocused(true);
    }
}

void Keyboard::type(std::string_view text) {
    if (focus_) {
        focus_->append(text);
    }
}

bool Keyboard::handleKey(const KeyEvent& event) {
    if (!focus_) {
        return false;
    }
    const bool isDown = event.phase == KeyEvent::Phase::Down;
    if (event.isBackRelease()) {
        setFocus(nullptr);
    } else if (isDown && event.keyName == kEraseKey) {
        focus_->eraseLastCharacter();
    } else if (isDown && event.keyName == kEnterKey) {
        focus_->submit();
    }
    return true;
}

void Keyboard::clear() {
    fields_.remove();
}

} // namespace engine
