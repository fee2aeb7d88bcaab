/*
 * Describes the kinds of obstacle in a table and builds one from its entry. The entry's id picks
 * the sprite, its shape name the static body, and its placement the line that the obstacle is
 * measured from. Since a group is positioned by its centre, half its height is added to or taken
 * from that line.
 */
#include "game/Screens/ScreenGame/Enemy.hpp"

#include "engine/core/Error.hpp"
#include "engine/physics/Physics.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

using enum EnemyInfo::Placement;

// An entry that names no placement stands on the ground.
constexpr auto kEnemies = std::to_array<EnemyInfo>({
    {EnemyIdSingleLog, "tronco"},
    {EnemyIdDoubleLog, "tronco2"},
    {EnemyIdTripleLog, "tronco3"},
    {EnemyIdQuadrupleLog, "tronco4"},
    {EnemyIdLogPyramid, "tronco2_1"},
    {EnemyIdLogPyramid2, "tronco3_1"},
    {EnemyIdSnake, "cobra2"},
    {EnemyIdCactus, "cacto1"},
    {EnemyIdPlant, "planta1"},
    {EnemyIdStone, "pedra"},
    {EnemyIdPlantTop, "plantafeia03", Hanging},
    {EnemyIdSpider, "aranha01", Hanging},
    {EnemyIdWeb, "teia", Hanging},
    {EnemyIdThorn1, "espinho1_menor", Hanging},
    {EnemyIdThorn2, "espinho2_menor", Hanging},
    {EnemyIdThorn3, "espinho1_maior", Hanging},
    {EnemyIdThorn4, "espinho2_maior", Hanging},
});

/// From the bottom of the screen to the line on which obstacles stand.
constexpr double kGroundHeight = 12;

// With the screen's bottom at 320 and no banner lift, obstacles stand on 320 - 12 = 308. The lift
// raises that line, but leaves hanging obstacles where they are.
double baseLine(const World& world, EnemyInfo::Placement placement) {
    const zel::ZelScreenDimensions& screen = world.ui.screen;
    return placement == Hanging ? screen.screenTop
                                : screen.screenBottom - kGroundHeight - world.bannerLift();
}

} // namespace

const EnemyInfo& Enemy::getEnemyInfo(std::string_view id) {
    const auto* found = std::ranges::find(kEnemies, id, &EnemyInfo::id);
    if (found == kEnemies.end()) {
        throw engine::Error("there is no obstacle \"" + std::string(id) + '"');
    }
    return *found;
}

Enemy::Enemy(const World& world, const EnemyInfo& info, engine::Vec2 position)
    : Group(world.ui.display), placement_(info.placement),
      body_(world.physics.addBody(*this, engine::BodyType::Static,
                                  world.enemyShapes.get(info.shapeName))) {
    setId(std::string(info.id));
    // Added before the position is worked out, because the offset depends on the group's height.
    world.sprites.enemy.spriteForId(*this, info.id);
    setPosition(position + engine::Vec2{0, baseLine(world, placement_)} +
                offsetForReferencePoint());
}

// As y grows downwards, a standing obstacle 40 high has its centre 20 above its line (-20), and a
// hanging one 20 below (+20).
engine::Vec2 Enemy::offsetForReferencePoint() const {
    return {0, (placement_ == Hanging ? height() : -height()) / 2};
}

void Enemy::activate() {
    body_.setActive(true);
}

// Hiding it alone would leave the body in the world for the hero to run into.
void Enemy::deactivate() {
    body_.setActive(false);
    setVisible(false);
}

} // namespace game
