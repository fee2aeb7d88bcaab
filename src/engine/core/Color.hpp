#pragma once

namespace engine {

/// Straight (not premultiplied) red, green, blue and alpha from 0 to 255; fractions are kept.
struct Color {
    static constexpr double kMax = 255;

    double r = 0;
    double g = 0;
    double b = 0;
    double a = kMax;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{Color::kMax, Color::kMax, Color::kMax};
inline constexpr Color kTransparent{0, 0, 0, 0};

} // namespace engine
