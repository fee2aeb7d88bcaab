#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/Screen.hpp"

/// What the labels share: their sharpness, and the copies beneath a text that set it off.

namespace zel {

/// On a high-resolution screen a label is made this many times too large, and scaled down.
inline double textEnlargementOn(const engine::Screen& screen) {
    return screen.contentScale() < 1 ? 2 : 1;
}

constexpr bool isBright(engine::Color ink) {
    constexpr double kThreshold = 127;
    return (ink.r + ink.g + ink.b) / 3 > kThreshold;
}

constexpr engine::Color shadowColorFor(engine::Color ink) {
    return isBright(ink) ? engine::Color{0, 0, 0, 128} : engine::Color{0, 0, 0, 20};
}

constexpr engine::Color highlightColorFor(engine::Color ink) {
    return isBright(ink) ? engine::Color{255, 255, 255, 20} : engine::Color{255, 255, 255, 140};
}

} // namespace zel
