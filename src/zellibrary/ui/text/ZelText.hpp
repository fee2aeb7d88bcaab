#pragma once

#include "zellibrary/media/AutoAlignText.hpp"
#include "zellibrary/ui/text/CountingText.hpp"
#include "zellibrary/ui/text/TextGroup.hpp"

#include <optional>
#include <string>

namespace zel {
struct UiContext;
}

/// Makes white texts from a font and a size. `TextFactory` makes them from the game's styles.
namespace zel::ZelText {

struct Params {
    /// The counting texts show their number instead.
    std::string label;
    double left = 0;
    double top = 0;
    /// The box in which the text wraps; 0 is no limit. On Android every text is one line.
    double width = 0;
    double height = 0;
    std::string font{engine::kSystemFont};
    double size = 16;
};

struct Shadow {
    /// Absent: those of the text.
    std::optional<std::string> shadowFont;
    std::optional<double> shadowSize;
    engine::Vec2 shadowOffset;
};

engine::Text& newText(const UiContext& ui, engine::Group& parent, const Params& params);
AutoAlignText& newAutoAlignText(const UiContext& ui, engine::Group& parent, const Params& params);
TextGroup& newShadowText(const UiContext& ui, engine::Group& parent, const Params& params,
                         const Shadow& shadow = {});
CountingText& newUpdatableText(const UiContext& ui, engine::Group& parent, const Params& params,
                               const CountingText::Number& number = {});
CountingText& newUpdatableShadowText(const UiContext& ui, engine::Group& parent,
                                     const Params& params, const Shadow& shadow = {},
                                     const CountingText::Number& number = {});

/// The look of the texts above, for whoever makes a `TextGroup` by hand.
TextGroup::Options lookOf(const UiContext& ui, const Params& params,
                          const std::optional<Shadow>& shadow = std::nullopt);

} // namespace zel::ZelText
