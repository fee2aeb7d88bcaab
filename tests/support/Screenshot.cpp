/*
 * Captures the display's pixels once, on construction, and looks them up later by points in
 * content units. The screen's layout is copied at the same moment, so the lookup keeps matching
 * the picture when the display changes.
 */
#include "support/Screenshot.hpp"

#include "engine/display/Display.hpp"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace test {

using engine::Color;

Screenshot::Screenshot(engine::Display& display)
    : screen_(display.screen()), pixels_(engine::OffscreenRenderer(display).capture()) {}

Screenshot::Screenshot(engine::Display& display, engine::OffscreenRenderer& renderer)
    : screen_(display.screen()), pixels_(renderer.capture()) {}

void Screenshot::keep(const std::string& name) const {
    if (const char* directory = std::getenv("NUBO_SHOTS")) {
        save(std::filesystem::path(directory) / (name + ".png"));
    }
}

Color Screenshot::at(engine::Vec2 point) const {
    // With a visible corner of (-10, 0) and 2 pixels per unit, the point (5, 3.2) gives pixel (30,
    // 6).
    const engine::Vec2 corner{screen_.visible.left, screen_.visible.top};
    const engine::Vec2 pixel = (point - corner) * screen_.pixelsPerUnit;
    return pixels_.pixel(static_cast<int>(std::floor(pixel.x)),
                         static_cast<int>(std::floor(pixel.y)));
}

testing::Matcher<Color> looksLike(Color expected, double tolerance) {
    const auto channels = [](Color color) { return std::vector{color.r, color.g, color.b}; };
    return testing::ResultOf(
        "red, green and blue", channels,
        testing::Pointwise(testing::DoubleNear(tolerance), channels(expected)));
}

} // namespace test
