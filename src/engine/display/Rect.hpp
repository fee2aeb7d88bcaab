#pragma once

#include "engine/display/Shape.hpp"

namespace engine {

struct Gradient {
    /// Which way the colour runs from `from` to `to`.
    enum class Direction { Down, Up, Left, Right };

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

class Rect : public Shape {
public:
    /// Covers `bounds` of its parent; its position is their centre.
    Rect(Display& display, const Bounds& bounds, double cornerRadius = 0);

    /// Replaces a gradient.
    void setFillColor(Color color) override;
    void setGradient(const Gradient& gradient);
    /// An outline centred on the edge. It does not count towards the bounds.
    void setStroke(double width, Color color);
};

} // namespace engine
