/*
 * Keeps a text's position through a change of string: it is saved first, and put back after the
 * reference point is reapplied.
 */
#include "zellibrary/media/AutoAlignText.hpp"

namespace zel {

void AutoAlignText::setReferencePoint(engine::ReferencePoint point) {
    referencePoint_ = point;
    Text::setReferencePoint(point);
}

void AutoAlignText::setText(std::string text) {
    const engine::Vec2 anchor = position();
    Text::setText(std::move(text));
    Text::setReferencePoint(referencePoint_);
    setPosition(anchor);
}

} // namespace zel
