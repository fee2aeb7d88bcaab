#pragma once

#include "engine/display/BitmapFont.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/TextLayout.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// UTF-8 text made of one image for each character, centred on its position, at one unit to a pixel
/// of the font. Lines hang from their tops; characters that the font lacks are left out.
class BitmapText : public Group {
public:
    struct Options {
        std::string font; ///< As `BitmapFont` takes it.
        Vec2 position;
        TextAlign align = TextAlign::Center; ///< Of the lines among each other.
        double charSpacing = 0;              ///< Added between neighbours.
        std::optional<double> spaceWidth;    ///< In place of the font's own.
    };

    BitmapText(Display& display, std::string text, Options options);

    const std::string& text() const { return text_; }
    void setText(std::string text);

private:
    void build();
    /// Tells each glyph of `line` and where its pen stands to `place`; returns the line's width.
    template <class Place>
    double walk(std::string_view line, Place place) const;

    Options options_;
    BitmapFont font_;
    std::string text_;
};

} // namespace engine
