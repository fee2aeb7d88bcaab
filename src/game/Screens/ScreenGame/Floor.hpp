#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/media/ZelUtil.hpp"

#include <string_view>

namespace game {

struct World;

/// Makes `object` ground that the hero lands on: a static `box`, in the object's own coordinates.
void addPlatformBody(const World& world, engine::DisplayObject& object, const engine::Bounds& box);

/// One tile of the ground: a stretched picture, and a static body under the grass.
class Floor : public engine::Group {
public:
    struct Options {
        zel::Sheet sheet;
        std::string_view imageName;
        engine::Vec2 position; ///< Of the centre, before the banner's lift.
        engine::Size size;
        /// From the picture's edges to the body's.
        double floorInsetTop = 0;
        double floorInsetLeft = 0;
        double floorInsetRight = 0;
        double floorInsetBottom = 0;
        bool hasBody = true;
    };

    Floor(const World& world, const Options& options);
};

} // namespace game
