#pragma once

#include "engine/core/Time.hpp"
#include "zellibrary/media/Catalogues.hpp"

namespace engine {
class Physics;
}

namespace zel {
class ZelAds;
class ZelAudio;
class ZelLibrary;
struct UiContext;
} // namespace zel

namespace game {

struct Sprites;

/// The delay of a timer that is to run as soon as the contacts of this step have been dealt with.
inline constexpr engine::Milliseconds kAfterContact{1};

/// What everything with a body is built from: the hero, the boss, the floor, obstacles and items.
/// The application owns the one instance.
struct World {
    World(zel::ZelLibrary& library, engine::Physics& physicsWorld, const Sprites& spriteFactories);

    /// Sets the game's scale and gravity, and lets the bodies move. Call it before making any.
    void start() const;
    /// How far the ground is raised to make room for the banner: 0 for a player who sees none.
    double bannerLift() const;

    zel::UiContext& ui;
    zel::ZelAudio& audio;
    const zel::ZelAds& ads;
    engine::Physics& physics;
    const Sprites& sprites;
    /// In content units: the bodies of the hero and the items, and those of the obstacles.
    zel::ShapeSet gameShapes;
    zel::ShapeSet enemyShapes;
};

} // namespace game
