#pragma once

#include "engine/display/Group.hpp"

namespace game {

/// Two buttons, of which the one that names the present state is shown.
class ToggleButton : public engine::Group {
public:
    /// Takes both buttons over from their parent.
    ToggleButton(engine::Display& display, engine::DisplayObject& onButton,
                 engine::DisplayObject& offButton, bool isOn)
        : Group(display), onButton_(onButton), offButton_(offButton) {
        insert(onButton);
        insert(offButton);
        setIsOn(isOn);
    }

    bool isOn() const { return onButton_.isVisible(); }
    void setIsOn(bool isOn) {
        onButton_.setVisible(isOn);
        offButton_.setVisible(!isOn);
    }

private:
    engine::DisplayObject& onButton_;
    engine::DisplayObject& offButton_;
};

} // namespace game
