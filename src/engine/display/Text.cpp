/*
 * Keeps a string, its line layout and the shape's size in step. A change of text runs layOut(),
 * which measures the lines and takes over their size; draw() then stretches the layout to whatever
 * size the shape has by that time.
 */
#include "engine/display/Text.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/DrawList.hpp"

#include <utility>

namespace engine {

Text::Text(Display& display, std::string text, const TextOptions& options)
    : Shape(display, {}), text_(std::move(text)), fontName_(options.font),
      layout_({.font = display.fonts().get(options.font),
               .size = options.size,
               .box = options.box,
               .align = options.align}) {
    Shape::setFillColor(options.color);
    layOut();
    // Needs the size from layOut(): a top left of (10, 10) and a size of 100 by 20 put the centre
    // at (60, 20).
    setPosition(Bounds::fromCorner(options.topLeft, size()).center());
}

void Text::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        ++revision_;
        // Replaces any width or height that was set from outside.
        layOut();
    }
}

void Text::layOut() {
    layout_.layOut(text_);
    setSize(layout_.size());
}

void Text::draw(DrawList& list, const Placement& placement) const {
    const Size natural = layout_.size();
    // Also guards the divisions below against a natural side of 0.
    if (text_.empty() || natural.width <= 0 || natural.height <= 0) {
        return;
    }
    const auto toLocal = Transform::scaling({width() / natural.width, height() / natural.height},
                                            {-width() / 2, -height() / 2});
    list.add(TextRequest{.quad = {Bounds::fromCorner({}, natural), placement.toContent * toLocal},
                         .text = this,
                         .color = placement.fade(fillColor())});
}

} // namespace engine
