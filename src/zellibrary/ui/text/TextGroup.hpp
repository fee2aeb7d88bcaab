#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"

#include <optional>
#include <string>

namespace zel {

/// A text and, beneath it, an optional shadow copy, which move and change as one. It is anchored at
/// its centre until it is given another reference point.
class TextGroup : public engine::Group {
public:
    /// What stays in place when the text changes.
    enum class Keeps { Center, ReferencePoint };

    struct Options {
        engine::TextOptions main;
        std::optional<engine::TextOptions> shadow;
        Keeps keeps = Keeps::ReferencePoint;
    };

    TextGroup(engine::Display& display, const std::string& text, const Options& options);

    engine::Text& main() const { return main_; }
    /// Null without a shadow.
    engine::Text* shadow() const { return shadow_; }

    const std::string& text() const { return main_.text(); }
    void setText(const std::string& text);
    /// Keeps the reference point in place, whatever the options say.
    void setTextInPlace(const std::string& text);

    void setTextColor(engine::Color color) { main_.setFillColor(color); }
    /// Does nothing without a shadow.
    void setShadowTextColor(engine::Color color);

    void setReferencePoint(engine::ReferencePoint point) override;
    engine::ReferencePoint referencePoint() const { return referencePoint_; }

private:
    void setCopies(const std::string& text);

    engine::Text* shadow_;
    engine::Text& main_;
    Keeps keeps_;
    engine::ReferencePoint referencePoint_ = engine::ReferencePoint::Center;
};

} // namespace zel
