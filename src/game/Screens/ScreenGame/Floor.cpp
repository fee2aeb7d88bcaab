#include "game/Screens/ScreenGame/Floor.hpp"

#include "engine/physics/Physics.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <array>

namespace game {
namespace {

engine::Fixture ground(const Floor::Options& options) {
    const auto picture = engine::Bounds::fromCenter({}, options.size);
    const double left = picture.left + options.floorInsetLeft;
    const double top = picture.top + options.floorInsetTop;
    const double right = picture.right - options.floorInsetRight;
    const double bottom = picture.bottom - options.floorInsetBottom;
    return {.shape = engine::Polygon{{left, top}, {right, top}, {right, bottom}, {left, bottom}},
            .density = 1,
            .friction = 0,
            .filter = CollisionFilterPlatform};
}

} // namespace

Floor::Floor(const World& world, const Options& options) : Group(world.ui.display) {
    setId(std::string(PlatformId));
    add<engine::Image>(options.sheet.imageSheet, options.sheet.frameIndex(options.imageName),
                       options.size);
    setPosition(options.position - engine::Vec2{0, world.bannerLift()});
    if (options.hasBody) {
        world.physics.addBody(*this, engine::BodyType::Static, std::array{ground(options)});
    }
}

} // namespace game
