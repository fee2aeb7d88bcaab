#pragma once

#include "engine/display/Text.hpp"

namespace zel {

/// A text that stays anchored at its reference point when it changes, so that a left-aligned score
/// grows to the right. Until a reference point is set, it grows about its centre.
class AutoAlignText : public engine::Text {
public:
    using Text::Text;

    void setReferencePoint(engine::ReferencePoint point) override;
    engine::ReferencePoint referencePoint() const { return referencePoint_; }
    void setText(std::string text) override;

private:
    engine::ReferencePoint referencePoint_ = engine::ReferencePoint::Center;
};

} // namespace zel
