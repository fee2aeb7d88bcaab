/*
 * Draws a rectangle with a fill and an outline, both faded by the placement. A plain colour is
 * sent as a gradient between two equal colours, so the draw list needs only one kind of fill.
 */
#include "engine/display/Rect.hpp"

#include "engine/display/DrawList.hpp"

namespace engine {

Rect::Rect(Display& display, const Bounds& bounds, double cornerRadius)
    : Shape(display, bounds.size()), cornerRadius_(cornerRadius) {
    setPosition(bounds.center());
}

void Rect::setFillColor(Color color) {
    Shape::setFillColor(color);
    // Otherwise the gradient would still win over the new colour in `draw`.
    gradient_.reset();
}

void Rect::draw(DrawList& list, const Placement& placement) const {
    const Gradient fill = gradient_.value_or(Gradient{fillColor(), fillColor()});
    list.add(
        RectRequest{.quad = {Bounds::fromCenter({}, size()), placement.toContent},
                    .cornerRadius = cornerRadius_,
                    .fill = {placement.fade(fill.from), placement.fade(fill.to), fill.direction},
                    .stroke = {stroke_.width, placement.fade(stroke_.color)}});
}

} // namespace engine
