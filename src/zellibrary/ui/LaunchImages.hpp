#pragma once

#include "engine/core/Geometry.hpp"

#include <string_view>
#include <vector>

namespace engine {
struct Screen;
}

namespace zel {

struct Platform;

inline constexpr std::string_view kLaunchImagesFolder = "assets/Launch/";

/// A picture that a phone or a tablet shows while the application starts.
struct LaunchImage {
    std::string_view file;
    engine::Size size; ///< Before it is turned.
    double rotation = 0;
};

/// The images that suit the device, best first.
std::vector<LaunchImage> launchImagesFor(const Platform& platform, const engine::Screen& screen);

} // namespace zel
