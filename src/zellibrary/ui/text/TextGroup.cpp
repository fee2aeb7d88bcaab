/*
 * Keeps a main text and its optional shadow identical in content, and decides what stays fixed
 * when they change. `setText` either swaps the copies alone or goes through `setTextInPlace`,
 * which anchors the group anew.
 */
#include "zellibrary/ui/text/TextGroup.hpp"

namespace zel {

// Members are initialised in the order of their declaration, so the shadow is added first and lies
// beneath the main text.
TextGroup::TextGroup(engine::Display& display, const std::string& text, const Options& options)
    : Group(display), shadow_(options.shadow ? &add<engine::Text>(text, *options.shadow) : nullptr),
      main_(add<engine::Text>(text, options.main)), keeps_(options.keeps) {
    Group::setReferencePoint(referencePoint_);
}

void TextGroup::setText(const std::string& text) {
    if (keeps_ == Keeps::ReferencePoint) {
        setTextInPlace(text);
    } else {
        setCopies(text);
    }
}

void TextGroup::setTextInPlace(const std::string& text) {
    const engine::Vec2 anchor = position();
    setCopies(text);
    // The new text can change the group's extent, so the anchor is worked out again and then put
    // back where it was.
    Group::setReferencePoint(referencePoint_);
    setPosition(anchor);
}

void TextGroup::setShadowTextColor(engine::Color color) {
    if (shadow_ != nullptr) {
        shadow_->setFillColor(color);
    }
}

void TextGroup::setReferencePoint(engine::ReferencePoint point) {
    referencePoint_ = point;
    Group::setReferencePoint(point);
}

void TextGroup::setCopies(const std::string& text) {
    main_.setText(text);
    if (shadow_ != nullptr) {
        shadow_->setText(text);
    }
}

} // namespace zel
