#pragma once

#include "engine/core/Color.hpp"

#include <optional>
#include <string>

namespace zel {

/// The look of a map view's two scroll indicators, each a slider on a track.
struct BarStyle {
    struct Arrow {
        std::string file;
        double width = 0;
        double height = 0;
    };

    struct Track {
        std::string file;
        double width = 0;
        double height = 0;
        double xOffset = 0;
        double yOffset = 0;
    };

    double width = 10; ///< The thickness of sliders and drawn tracks.
    engine::Color customSliderRGB{75, 75, 75};
    double xOffset = 0; ///< Takes the drawn vertical track further from the window.
    double yOffset = 0; ///< The same for the horizontal one.
    bool fade = false;  ///< While nothing moves. A big map never fades.
    /// Rides on the vertical slider and, turned, on the horizontal one.
    std::optional<Arrow> customArrow;
    /// Images in place of the drawn tracks.
    std::optional<Track> bottomBarBG;
    std::optional<Track> sideBarBG;
};

} // namespace zel
