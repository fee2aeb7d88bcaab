#pragma once

#include "zellibrary/ui/text/CountingText.hpp"
#include "zellibrary/ui/text/TextGroup.hpp"
#include "zellibrary/ui/text/TextStyle.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zel {

struct UiContext;

struct TextParams {
    StyleRef<TextStyle> style = 1;
    std::string label;
    /// Where the reference point goes.
    double x = 0;
    double y = 0;
    /// The box in which the text wraps; 0 is no limit.
    double width = 0;
    double height = 0;
    engine::ReferencePoint referencePoint = engine::ReferencePoint::Center;
    /// Both take the place of the style's own.
    StyleRef<TextStyle> shadowStyle;
    std::optional<engine::Vec2> shadowOffset;
};

/// The style factory's texts. Each operation throws for a style that does not exist or that has no
/// colour.
class TextFactory {
public:
    /// `styles` must outlive the factory.
    TextFactory(UiContext& ui, const std::vector<TextStyle>& styles) : ui_(ui), styles_(styles) {}

    /// Without a shadow it grows about its centre when its text changes, and wraps on every device.
    /// With one it is the same as `newMultilineText`.
    TextGroup& newText(engine::Group& parent, const TextParams& params) const;
    /// Keeps its reference point in place when its text changes. One line on Android.
    TextGroup& newMultilineText(engine::Group& parent, const TextParams& params) const;
    /// Keeps its reference point in place, wraps on every device, and never has a shadow.
    TextGroup& newAlignedText(engine::Group& parent, const TextParams& params) const;
    /// As `newMultilineText`, but shows `number` in place of the label.
    CountingText& newUpdatableText(engine::Group& parent, const TextParams& params,
                                   const CountingText::Number& number = {}) const;

private:
    const TextStyle& styleOf(const TextParams& params) const;
    TextGroup::Options lookOf(const TextParams& params) const;
    TextGroup::Options plainLookOf(const TextParams& params, TextGroup::Keeps keeps) const;

    UiContext& ui_;
    const std::vector<TextStyle>& styles_;
};

} // namespace zel
