#pragma once

#include "engine/core/Geometry.hpp"

#include <functional>
#include <map>
#include <string>

namespace engine {

/// What a game tells the engine about its screen before launch.
struct DisplayConfig {
    /// The area that the game is designed for; it is scaled uniformly to fit, and centred.
    Size content{480, 320};
    /// Art suffix to the lowest number of pixels per unit at which that art is used.
    std::map<std::string, double, std::less<>> imageSuffix;
    /// Font name to its file in the resource directory. Other names get a system font.
    std::map<std::string, std::string, std::less<>> fonts;
};

/// How the content area lies on the device's pixels. Fixed at launch.
struct Screen {
    Screen(const DisplayConfig& config, Size pixelSize);

    Size pixels;
    Size content;
    double pixelsPerUnit = 1;
    /// The whole window in content units; it reaches beyond the content area on one axis.
    Bounds visible;
    /// The suffix with the largest threshold from 1 up to `pixelsPerUnit` + 0.0001, or empty.
    std::string imageSuffix;

    /// Content units per pixel.
    double contentScale() const { return 1 / pixelsPerUnit; }
};

} // namespace engine
