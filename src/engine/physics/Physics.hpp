#pragma once

#include "engine/physics/Body.hpp"
#include "engine/physics/Fixture.hpp"

#include <memory>
#include <span>
#include <vector>

class b2World;

namespace engine {

class ContactQueue;

/// The one physics world. It stands still until it is started.
class Physics {
public:
    Physics();
    ~Physics();

    void start() { running_ = true; }
    void pause() { running_ = false; }
    bool isRunning() const { return running_; }

    /// Content units per metre, 30 at first. Set it before there are bodies.
    void setScale(double unitsPerMetre);
    double scale() const { return scale_; }
    /// Metres per second squared.
    void setGravity(Vec2 gravity);

    /// Throws when the object has a body already or a fixture is degenerate.
    Body& addBody(DisplayObject& object, BodyType type, std::span<const Fixture> fixtures);

    /// In order of creation.
    std::vector<const Body*> bodies() const;

    /// One frame: steps the world, moves the objects, then delivers the contacts.
    void step();

private:
    static constexpr double kDefaultScale = 30;

    std::unique_ptr<ContactQueue> contacts_;
    std::unique_ptr<b2World> world_;
    double scale_ = kDefaultScale;
    bool running_ = false;
};

} // namespace engine
