#include "game/Screens/ScreenGame/Floor.hpp"

#include "engine/physics/Physics.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <array>

namespace game {
namespace {

engine::Bounds ground(const Floor::Options& options) {
    const auto picture = engine::Bounds::fromCenter({}, options.size);
    return {picture.left + options.floorInsetLeft, picture.top + options.floorInsetTop,
            picture.right - options.floorInsetRight, picture.bottom - options.floorInsetBottom};
}

} // namespace

void addPlatformBody(const World& world, engine::DisplayObject& object, const engine::Bounds& box) {
    const engine::Polygon outline{
        {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}};
    const engine::Fixture fixture{
        .shape = outline, .density = 1, .friction = 0, .filter = CollisionFilterPlatform};
    object.setId(std::string(PlatformId));
    world.physics.addBody(object, engine::BodyType::Static, std::array{fixture});
}

Floor::Floor(const World& world, const Options& options) : Group(world.ui.display) {
    add<engine::Image>(options.sheet.imageSheet, options.sheet.frameIndex(options.imageName),
                       options.size);
    setPosition(options.position - engine::Vec2{0, world.bannerLift()});
    if (options.hasBody) {
        addPlatformBody(world, *this, ground(options));
    }
}

} // namespace game
