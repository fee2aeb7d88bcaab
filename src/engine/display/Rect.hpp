#pragma once

#include "engine/display/Shape.hpp"

#include <optional>

namespace engine {

struct Gradient {
    /// Which way the colour runs from `from` to `to`.
    enum class Direction { Down, Up, Left, Right };

    Color from;
    Color to;
    Direction direction = Direction::Down;
};

struct Stroke {
    double width = 0;
    Color color = kWhite;
};

class Rect : public Shape {
public:
    /// Covers `bounds` of its parent; its position is their centre.
    Rect(Display& display, const Bounds& bounds, double cornerRadius = 0);

    /// Replaces a gradient.
    void setFillColor(Color color) override;
    void setGradient(const Gradient& gradient) { gradient_ = gradient; }
    /// An outline centred on the edge. It does not count towards the bounds.
    void setStroke(double width, Color color) { stroke_ = {width, color}; }

private:
    void draw(DrawList& list, const Placement& placement) const final;

    double cornerRadius_;
    std::optional<Gradient> gradient_;
    Stroke stroke_;
};

} // namespace engine
