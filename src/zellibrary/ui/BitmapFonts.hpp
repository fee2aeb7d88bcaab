#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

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

} // namespace zel
