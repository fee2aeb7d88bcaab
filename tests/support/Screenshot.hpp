#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/desktop/Renderer.hpp"
#include "engine/display/Screen.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <string>

namespace test {

/// The display as the real renderer draws it at this moment.
///
///     EXPECT_THAT(Screenshot(display()).at({240, 160}), looksLike({255, 0, 0}));
class Screenshot {
public:
    explicit Screenshot(engine::Display& display);
    /// Quicker for several pictures, since OpenGL starts once and the textures stay.
    Screenshot(engine::Display& display, engine::OffscreenRenderer& renderer);

    /// The pixel that holds a point given in content units.
    engine::Color at(engine::Vec2 point) const;
    void save(const std::filesystem::path& path) const { pixels_.savePng(path); }
    /// With NUBO_SHOTS naming a directory, saves the picture there as `name`.png, to be looked at.
    void keep(const std::string& name) const;

private:
    engine::Screen screen_;
    engine::Snapshot pixels_;
};

/// Matches a colour whose red, green and blue are each within `tolerance` of those expected.
testing::Matcher<engine::Color> looksLike(engine::Color expected, double tolerance = 3);

} // namespace test
