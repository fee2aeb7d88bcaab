#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/ImageSheet.hpp"

#include <map>
#include <string_view>
#include <utility>

namespace engine {

/// A font of pictures: a `.fnt` file in the BMFont text format, and the page images beside it.
/// Its measures are that file's pixels.
class BitmapFont {
public:
    struct Glyph {
        int page = 0;
        int frame = 0; ///< In the page's sheet.
        Bounds box;    ///< From the pen, which is at the top of the line.
        double advance = 0;
    };

    /// `name` is a file in the resource directory, with or without ".fnt"; the variant of the art
    /// suffix in use is taken where there is one. Throws when a file is missing or malformed.
    BitmapFont(Display& display, std::string_view name);

    double lineHeight() const { return lineHeight_; }
    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    double kerning(char32_t previous, char32_t character) const;
    const ImageSheet& sheetOf(const Glyph& glyph) const { return pages_.at(glyph.page); }

private:
    class Reader;

    double lineHeight_ = 0;
    std::map<int, ImageSheet> pages_;
    std::map<char32_t, Glyph> glyphs_;
    std::map<std::pair<char32_t, char32_t>, double> kernings_;
};

} // namespace engine
