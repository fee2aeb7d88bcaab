/*
 * Places one line of text, and a shadow copy if asked for, against a box. Every change of text
 * passes through `show` for both copies, which measures the new text and then moves it.
 */
#include "zellibrary/ui/text/Label.hpp"

#include "zellibrary/ui/text/TextEffects.hpp"

namespace zel {

Label::Label(engine::Display& display, const Options& options)
    : Group(display), bounds_(options.bounds.value_or(engine::Bounds{})), align_(options.align),
      shadowOffSetY_(options.shadowOffSetY) {
    if (!options.bounds) {
        // Both line pointers stay null, and the later calls to set text or colour then do nothing.
        return;
    }
    const auto addLine = [&](engine::Color color) {
        return &add<engine::Text>(
            "", engine::TextOptions{.font = options.font, .size = options.size, .color = color});
    };
    if (options.shadow) {
        // The shadow is added before the text so that it lies beneath.
        shadow_ = addLine(shadowColorFor(options.textColor));
    }
    text_ = addLine(options.textColor);
    setText(options.text);
}

void Label::setText(const std::string& text) {
    show(shadow_, text, shadowOffSetY_);
    show(text_, text, 0);
}

void Label::setTextColor(engine::Color color) {
    if (text_) {
        text_->setFillColor(color);
    }
}

void Label::show(engine::Text* line, const std::string& text, double yOffset) const {
    if (line) {
        line->setText(text);
        // The width is that of the new text, so the position has to follow `setText`.
        line->setPosition({centerXFor(line->width()), bounds_.top + yOffset});
    }
}

double Label::centerXFor(double width) const {
    switch (align_) {
    case engine::TextAlign::Left: return bounds_.left + width;
    case engine::TextAlign::Right: return bounds_.right - width;
    default: return bounds_.center().x;
    }
}

} // namespace zel
