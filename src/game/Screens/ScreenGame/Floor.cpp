#include "game/Screens/ScreenGame/Floor.hpp"

#include "engine/physics/Physics.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <array>
#include <span>
#include <utility>
#include <vector>

namespace game {
namespace {

/// Over the seam on its left, where the body of the tile before ends and its own begins, a tile
/// lays a low hump. The physics holds what a body carries a little clear of it, and within that
/// margin a corner level with the ground would catch the hero's circle and throw him up and back;
/// the crest stands this much above the bodies, so that he passes the corner ahead clear of it.
constexpr double kSeamRise = 0.5;
/// The slopes begin this far down inside the bodies on either side, out of reach too, and run this
/// far along them: climbing one costs the hero less than half a unit per second.
constexpr double kSeamSlopeDepth = 0.5;
constexpr double kSeamSlopeLength = 80;

engine::Polygon corners(const engine::Bounds& box) {
    return {
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
}

/// The hump over a gap `gap` wide on the left of `body`: its crest spans the gap.
engine::Polygon seam(const engine::Bounds& body, double gap) {
    const double start = body.left - gap - kSeamSlopeLength;
    const double end = body.left + kSeamSlopeLength;
    const double crest = body.top - kSeamRise;
    const double foot = body.top + kSeamSlopeDepth;
    return {{start, foot}, {body.left - gap, crest}, {body.left, crest},
            {end, foot},   {end, body.bottom},       {start, body.bottom}};
}

engine::Fixture platformFixture(engine::Polygon outline) {
    return {.shape = std::move(outline),
            .density = 1,
            .friction = 0,
            .filter = CollisionFilterPlatform};
}

void addStaticBody(const World& world, engine::DisplayObject& object,
                   std::span<const engine::Fixture> fixtures) {
    object.setId(std::string(PlatformId));
    world.physics.addBody(object, engine::BodyType::Static, fixtures);
}

engine::Bounds ground(const Floor::Options& options) {
    const auto picture = engine::Bounds::fromCenter({}, options.size);
    return {picture.left + options.floorInsetLeft, picture.top + options.floorInsetTop,
            picture.right - options.floorInsetRight, picture.bottom - options.floorInsetBottom};
}

} // namespace

void addPlatformBody(const World& world, engine::DisplayObject& object, const engine::Bounds& box) {
    addStaticBody(world, object, std::array{platformFixture(corners(box))});
}

Floor::Floor(const World& world, const Options& options) : Group(world.ui.display) {
    add<engine::Image>(options.sheet.imageSheet, options.sheet.frameIndex(options.imageName),
                       options.size);
    setPosition(options.position - engine::Vec2{0, world.bannerLift()});
    if (options.hasBody) {
        const engine::Bounds body = ground(options);
        std::vector<engine::Fixture> fixtures{platformFixture(corners(body))};
        if (options.gapLeft > 0) {
            fixtures.push_back(platformFixture(seam(body, options.gapLeft)));
        }
        addStaticBody(world, *this, fixtures);
    }
}

} // namespace game
