/*
 * Works out the scale from content units to pixels, the visible area and the art suffix. The
 * members are initialised in the order of their declaration, and each relies on those before it.
 */
#include "engine/display/Screen.hpp"

#include "engine/core/Error.hpp"

#include <algorithm>

namespace engine {
namespace {

std::string suffixFor(const DisplayConfig& config, double pixelsPerUnit) {
    constexpr double kTolerance = 0.0001;
    std::string best;
    // Thresholds below 1 are never chosen.
    double bestThreshold = 1;
    for (const auto& [suffix, threshold] : config.imageSuffix) {
        if (threshold >= bestThreshold && threshold <= pixelsPerUnit + kTolerance) {
            best = suffix;
            bestThreshold = threshold;
        }
    }
    return best;
}

} // namespace

Screen::Screen(const DisplayConfig& config, Size pixelSize)
    : pixels(pixelSize), content(config.content),
      pixelsPerUnit(std::min(pixels.width / content.width, pixels.height / content.height)),
      visible(Bounds::fromCenter({content.width / 2, content.height / 2},
                                 {pixels.width / pixelsPerUnit, pixels.height / pixelsPerUnit})),
      imageSuffix(suffixFor(config, pixelsPerUnit)) {
    ensure(pixelsPerUnit > 0, "the screen has no pixels");
}

} // namespace engine
