#pragma once

#include <array>
#include <string_view>

namespace bake {

/// A position or offset in content units; y grows downwards.
struct Point {
    double x = 0;
    double y = 0;
};

/// A rectangle in content units.
struct Box {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    Point centre() const { return {x + width / 2, y + height / 2}; }
};

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

/// One resolution of the art.
struct Variant {
    std::string_view suffix;
    int pixelsPerUnit;
};

inline constexpr std::array<Variant, 3> kVariants{{{"", 1}, {"-ipad", 2}, {"-ipadhd", 4}}};

/// Frames are drawn once, at this many pixels per unit, and averaged down for the other variants.
inline constexpr int kMasterScale = kVariants.back().pixelsPerUnit;

} // namespace bake
