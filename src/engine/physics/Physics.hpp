#pragma once

#include "engine/physics/Body.hpp"
#include "engine/physics/Fixture.hpp"

#include <span>
#include <vector>

namespace engine {

/// The one physics world. It stands still until it is started.
class Physics {
public:
    Physics();
    ~Physics();

    void start();
    void pause();

    /// Content units per metre, 30 at first. Set it before there are bodies.
    void setScale(double unitsPerMetre);
    /// Metres per second squared.
    void setGravity(Vec2 gravity);

    /// Throws when the object has a body already or a fixture is degenerate.
    Body& addBody(DisplayObject& object, BodyType type, std::span<const Fixture> fixtures);

    /// In order of creation.
    std::vector<const Body*> bodies() const;

    /// One frame: steps the world, moves the objects, then delivers the contacts.
    void step();
};

} // namespace engine
