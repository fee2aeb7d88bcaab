#pragma once

#include "engine/display/DisplayObject.hpp"

namespace zel {

struct UiContext;

/// A development aid: the frame rate, its recent minimum and the memory in use, on screen.
class ZelDebug {
public:
    enum class Position { Center, Left, Right, Bottom };

    explicit ZelDebug(UiContext& ui) : ui_(ui) {}

    /// At the top centre unless the positions say otherwise. A later call does nothing.
    void showFPS(Position first = Position::Center, Position second = Position::Center);

private:
    UiContext& ui_;
    engine::Ref<> overlay_;
};

} // namespace zel
