/*
 * Gathers what bodies are built from and prepares the physics for them. The shapes are loaded
 * once, on construction; the rest are references, so the library, the physics and the sprites must
 * outlive the world.
 */
#include "game/Screens/ScreenGame/World.hpp"

#include "engine/physics/Physics.hpp"
#include "game/Constants.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/ads/ZelAds/ZelAds.hpp"
#include "zellibrary/core/ZelRequire.hpp"

namespace game {
namespace {

constexpr double kUnitsPerMetre = 45;
constexpr engine::Vec2 kGravity{0, 20};
constexpr double kBannerLift = 34;
/// The outlines are traced on art of four times the base size.
constexpr double kShapeScale = 0.25;

// Outlines come out at a quarter of their traced size: a point at 400 ends up at 100.
zel::ShapeSet loadShapes(zel::ZelRequire& loader, std::string_view name) {
    return loader.load<zel::ShapeCatalogue>(within(gameResourcesPath, name))
        ->physicsData(kShapeScale);
}

} // namespace

World::World(zel::ZelLibrary& library, engine::Physics& physicsWorld,
             const Sprites& spriteFactories)
    : ui(library.ui()), audio(library.audio()), ads(library.ads()), physics(physicsWorld),
      sprites(spriteFactories), gameShapes(loadShapes(library.loader(), "Game-shapes")),
      enemyShapes(loadShapes(library.loader(), "Enemy-shapes")) {}

void World::start() const {
    physics.setScale(kUnitsPerMetre);
    physics.setGravity(kGravity);
    physics.start();
}

// Asked afresh on each call, so credits gained in between count from the next call on.
double World::bannerLift() const {
    return ads.hasNoAdsCredits() ? 0 : kBannerLift;
}

} // namespace game
