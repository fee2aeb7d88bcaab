#pragma once

#include "zellibrary/ui/BitmapFonts.hpp"

#include <string>

namespace engine {
class BitmapText;
class Group;
} // namespace engine

namespace zel {

struct BitmapTextOptions {
    std::string fontName;
    double x = 0;
    double y = 0;
    std::string text;
    /// For a font that has no entry of its own.
    BitmapFontSpacing spacing;
};

/// Centred on its position, with centred lines.
engine::BitmapText& addBitmapText(engine::Group& parent, const BitmapFonts& fonts,
                                  const BitmapTextOptions& options);

} // namespace zel
