#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {
class BitmapText;
class Group;
} // namespace engine

namespace zel {

/// The gaps of a bitmap font. The second pair is for high-resolution screens, where a font is drawn
/// at twice its size and halved.
struct BitmapFontSpacing {
    double charSpacing = 0;
    std::optional<double> spaceWidth;
    double charSpacing2x = 0;
    std::optional<double> spaceWidth2x;
};

/// By font name.
using BitmapFonts = std::map<std::string, BitmapFontSpacing, std::less<>>;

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
