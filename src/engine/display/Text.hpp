#pragma once

#include "engine/display/Shape.hpp"

#include <string>
#include <string_view>

namespace engine {

inline constexpr std::string_view kSystemFont = "system";
inline constexpr std::string_view kSystemFontBold = "system-bold";

enum class TextAlign { Left, Center, Right };

struct TextOptions {
    /// A font of the display configuration. Any other name gives the system font, bold when the
    /// name ends in "bold" in either case.
    std::string font{kSystemFont};
    double size = 16; ///< The height of the em, in content units.
    Color color = kWhite;
    Vec2 topLeft;
    /// With a width, lines wrap in a box that wide; with a height as well, the box has that height
    /// and lines that begin below it are left out.
    Size box;
    TextAlign align = TextAlign::Left;
};

/// UTF-8 text. It is rasterised for the screen's density when it is drawn, and only after a change.
class Text : public Shape {
public:
    Text(Display& display, std::string text, const TextOptions& options = {});

    const std::string& text() const;
    /// The text grows or shrinks about its centre. Setting the same text again costs nothing.
    virtual void setText(std::string text);

    const std::string& font() const;
    double fontSize() const;
};

} // namespace engine
