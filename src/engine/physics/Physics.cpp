/*
 * Runs a Box2D world in fixed steps and keeps it in line with the display objects. A body is
 * created here, handed to its display object as an attachment, and found again through the world's
 * own body list. In a frame, data goes from objects to bodies, through the simulation and back to
 * the objects.
 */
#include "engine/physics/Physics.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Time.hpp"
#include "engine/physics/ContactQueue.hpp"
#include "engine/physics/WorldFixture.hpp"
#include "engine/physics/WorldUnits.hpp"

#include <box2d/box2d.h>

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr Vec2 kEarthGravity{0, 9.8};
constexpr float kStepSeconds = 1.0F / kFramesPerSecond;
constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

/// Newest first. `visit` may take its body out of the world.
template <class Visit>
void forEachBody(b2World& world, Visit visit) {
    for (b2Body* body = world.GetBodyList(); body != nullptr;) {
        // The next body is read before `visit` runs, because a body that leaves the world takes
        // its link in the list with it.
        visit(*ownerOf(*std::exchange(body, body->GetNext())));
    }
}

} // namespace

Physics::Physics()
    : contacts_(std::make_unique<ContactQueue>()),
      world_(std::make_unique<b2World>(toWorld(kEarthGravity))) {
    // The world keeps a bare pointer. `contacts_` is declared before `world_` and so is destroyed
    // after it.
    world_->SetContactListener(contacts_.get());
}

Physics::~Physics() {
    // Display objects own the bodies and may outlive the world, so the bodies let go while it
    // still exists.
    forEachBody(*world_, [](Body& body) { body.leaveWorld(); });
}

void Physics::setScale(double unitsPerMetre) {
    ensure(unitsPerMetre > 0, "the physics scale must be positive");
    scale_ = unitsPerMetre;
}

void Physics::setGravity(Vec2 gravity) {
    world_->SetGravity(toWorld(gravity));
}

Body& Physics::addBody(DisplayObject& object, BodyType type, std::span<const Fixture> fixtures) {
    ensure(object.attachment() == nullptr, "the object has a body already");
    const b2BodyDef definition;
    b2Body& worldBody = *world_->CreateBody(&definition);
    // Owned before the fixtures are added, so that a throw from `addFixture` destroys the new
    // `Body` too.
    std::unique_ptr<Body> owned(new Body(*this, object, worldBody));
    Body& body = *owned;
    for (const Fixture& fixture : fixtures) {
        addFixture(worldBody, fixture, scale_);
    }
    body.setType(type);
    if (object.isRemoved()) {
        body.leaveWorld();
    }
    object.setAttachment(std::move(owned));
    return body;
}

std::vector<const Body*> Physics::bodies() const {
    std::vector<const Body*> all;
    forEachBody(*world_, [&](const Body& body) { all.push_back(&body); });
    // Box2D puts a new body at the head of its list.
    std::ranges::reverse(all);
    return all;
}

void Physics::step() {
    if (!running_) {
        return;
    }
    forEachBody(*world_, [](Body& body) { body.followObject(); });
    world_->Step(kStepSeconds, kVelocityIterations, kPositionIterations);
    forEachBody(*world_, [](Body& body) { body.leadObject(); });
    contacts_->deliver();
}

} // namespace engine
