#pragma once

#include "engine/display/Group.hpp"

#include <vector>

namespace engine {

/// A ring of beads that swell in turn, over the dimmed screen.
class ActivityIndicator : public Group {
public:
    explicit ActivityIndicator(Display& display);

    /// Moves on by one frame.
    void advance();

private:
    std::vector<DisplayObject*> beads_;
    double turns_ = 0;
};

} // namespace engine
