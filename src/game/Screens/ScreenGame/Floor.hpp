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
        /// The width of the gap that the body of the tile before leaves on the left of this one's,
        /// over which this tile lays ground of its own. 0 where there is no such body.
        double gapLeft = 0;
        bool hasBody = true;
    };

    Floor(const World& world, const Options& options);
};

} // namespace game
