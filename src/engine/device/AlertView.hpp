#pragma once

#include "engine/core/Time.hpp"
#include "engine/display/Group.hpp"

#include <functional>

namespace engine {

struct Alert;

/// An alert on screen: a board that pops up over the dimmed game.
class AlertView : public Group {
public:
    /// `onButton` gets the position, from 1, of the button that was tapped.
    AlertView(Display& display, const Alert& alert, const std::function<void(int)>& onButton);

    /// Moves the entrance on by one frame.
    void advance();

private:
    Group* board_ = nullptr;
    double fullScale_ = 1;
    Milliseconds age_{0};
};

} // namespace engine
