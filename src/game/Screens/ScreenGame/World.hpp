#pragma once

#include "zellibrary/media/Catalogues.hpp"

namespace engine {
class Physics;
}

namespace zel {
class ZelAudio;
class ZelLibrary;
struct UiContext;
} // namespace zel

namespace game {

struct Sprites;

/// What everything with a body is built from: the hero, the boss, the floor, obstacles and items.
/// The application owns the one instance.
struct World {
    World(zel::ZelLibrary& library, engine::Physics& physicsWorld, const Sprites& spriteFactories);

    /// Sets the game's scale and gravity, and lets the bodies move. Call it before making any.
    void start() const;

    zel::UiContext& ui;
    zel::ZelAudio& audio;
    engine::Physics& physics;
    const Sprites& sprites;
    /// In content units: the bodies of the hero and the items, and those of the obstacles.
    zel::ShapeSet gameShapes;
    zel::ShapeSet enemyShapes;
};

} // namespace game
