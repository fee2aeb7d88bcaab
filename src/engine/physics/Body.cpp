/*
 * Ties a display object to a Box2D body and keeps their placements in step. Changes to the object
 * mark the body as displaced; followObject() then moves the body, and leadObject() carries back
 * what a step has changed. Both record angle_ and center_, so that leadObject() can tell what is
 * new. followObject() belongs before a step and leadObject() after it, both while body_ is still
 * in the world. After leaveWorld() body_ is null, and the setters and getters do nothing or give
 * neutral values.
 */
#include "engine/physics/Body.hpp"

#include "engine/display/Group.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/WorldUnits.hpp"

#include <box2d/box2d.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr double kHoldingDamping = 100;
/// Box2D divides a speed by 1 + step x damping, so it takes this much to leave nothing of it.
constexpr float kTotalDamping = 1e20F;

struct Waker : b2QueryCallback {
    bool ReportFixture(b2Fixture* fixture) override {
        fixture->GetBody()->SetAwake(true);
        return true;
    }
};

/// Box2D looks at a contact only while one of its bodies is awake, and a static body never is.
/// Whatever such a body has left or come upon has to be woken to notice.
void wakeNeighbours(b2Body& body) {
    for (b2ContactEdge* edge = body.GetContactList(); edge != nullptr; edge = edge->next) {
        edge->other->SetAwake(true);
    }
    // The contacts still name those the body touched before, and the query finds those around its
    // present place. The fixtures' boxes must therefore be up to date, which SetTransform() sees
    // to.
    Waker waker;
    for (b2Fixture* fixture = body.GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        body.GetWorld()->QueryAABB(&waker, fixture->GetAABB(0));
    }
}

b2Transform placementOf(const DisplayObject& object, double scale) {
    return {toWorld(object.position() / scale),
            b2Rot(static_cast<float>(object.rotation() * kRadiansPerDegree))};
}

/// Without the thin skin that Box2D gives a polygon.
b2AABB boxAround(const b2Shape& shape, const b2Transform& placement) {
    b2AABB box;
    shape.ComputeAABB(&box, placement, 0);
    // A polygon's m_radius is the skin that ComputeAABB has added, whereas a circle's is its true
    // radius and stays.
    if (shape.GetType() == b2Shape::e_polygon) {
        const b2Vec2 skin(shape.m_radius, shape.m_radius);
        box.lowerBound += skin;
        box.upperBound -= skin;
    }
    return box;
}

Bounds pointBounds(Vec2 point) {
    return Bounds::fromCorner(point, {});
}

Bounds toContent(const Bounds& box, const Group* parent) {
    if (parent == nullptr) {
        return box;
    }
    // With a rotated parent any corner may end up outermost, so two opposite ones would not do.
    const auto corner = [&](double x, double y) {
        return pointBounds(parent->localToContent({x, y}));
    };
    return corner(box.left, box.top)
        .united(corner(box.right, box.top))
        .united(corner(box.left, box.bottom))
        .united(corner(box.right, box.bottom));
}

} // namespace

Body::Body(const Physics& physics, DisplayObject& object, b2Body& body)
    : physics_(physics), object_(object), body_(&body) {
    body.GetUserData().pointer = std::bit_cast<std::uintptr_t>(this);
}

Body::~Body() {
    leaveWorld();
}

Body* Body::of(const DisplayObject& object) {
    return dynamic_cast<Body*>(object.attachment());
}

Vec2 Body::linearVelocity() const {
    return body_ ? fromWorld(body_->GetLinearVelocity()) * physics_.scale() : Vec2{};
}

void Body::setLinearVelocity(Vec2 velocity) {
    if (body_) {
        body_->SetLinearVelocity(toWorld(velocity / physics_.scale()));
    }
}

void Body::applyForce(Vec2 force) {
    // Box2D adds up forces until the next step, so one given while physics is not running is
    // dropped rather than saved up. Unlike a velocity, the force is not divided by the scale.
    if (body_ && physics_.isRunning()) {
        body_->ApplyForceToCenter(toWorld(force), true);
    }
}

void Body::setLinearDamping(double damping) {
    if (body_) {
        // A damping of 99 is passed on with normal gravity; 100 and above brings the body to rest
        // and takes gravity away until a lower damping is set. A sleeping body is woken, since
        // Box2D does not move it otherwise.
        const bool holds = damping >= kHoldingDamping;
        body_->SetLinearDamping(holds ? kTotalDamping : static_cast<float>(damping));
        body_->SetGravityScale(holds ? 0 : 1);
        body_->SetAwake(true);
    }
}

BodyType Body::type() const {
    return body_ && body_->GetType() == b2_dynamicBody ? BodyType::Dynamic : BodyType::Static;
}

void Body::setType(BodyType type) {
    if (body_ && type != this->type()) {
        body_->SetType(type == BodyType::Dynamic ? b2_dynamicBody : b2_staticBody);
        // The place is unchanged, but followObject() has to run in full to wake the neighbours of
        // a body that is not awake itself.
        displaced_ = true;
    }
}

bool Body::isActive() const {
    return body_ && body_->IsEnabled();
}

void Body::setActive(bool active) {
    if (body_ && active != isActive()) {
        body_->SetEnabled(active);
        displaced_ = true;
    }
}

void Body::setAwake(bool awake) {
    if (body_) {
        body_->SetAwake(awake);
    }
}

void Body::setSleepingAllowed(bool allowed) {
    if (body_) {
        body_->SetSleepingAllowed(allowed);
    }
}

void Body::setFixedRotation(bool fixed) {
    if (body_) {
        body_->SetFixedRotation(fixed);
    }
}

void Body::setSensor(bool sensor) {
    if (!body_) {
        return;
    }
    for (b2Fixture* fixture = body_->GetFixtureList(); fixture; fixture = fixture->GetNext()) {
        fixture->SetSensor(sensor);
    }
    displaced_ = true;
}

Bounds Body::contentBounds() const {
    std::optional<Bounds> all;
    for (auto* fixture = body_ ? body_->GetFixtureList() : nullptr; fixture != nullptr;
         fixture = fixture->GetNext()) {
        const double scale = physics_.scale();
        // The object's own placement is used, not the body's, so a move that followObject() has
        // not yet passed on already counts.
        const b2AABB box = boxAround(*fixture->GetShape(), placementOf(object_, scale));
        const Bounds one = pointBounds(fromWorld(box.lowerBound) * scale)
                               .united(pointBounds(fromWorld(box.upperBound) * scale));
        all = all ? all->united(one) : one;
    }
    return toContent(all.value_or(pointBounds(object_.position())), object_.parent());
}

void Body::onObjectMoved() {
    // Calls caused by leadObject() writing to the object are passed over; otherwise the body would
    // be set back onto the rounded values after a step.
    if (!leading_) {
        displaced_ = true;
        setAwake(true);
    }
}

void Body::onObjectRemoved() {
    leaveWorld();
}

void Body::followObject() {
    if (!std::exchange(displaced_, false)) {
        return;
    }
    angle_ = static_cast<float>(object_.rotation() * kRadiansPerDegree);
    body_->SetTransform(toWorld(object_.position() / physics_.scale()), angle_);
    center_ = fromWorld(body_->GetWorldCenter());
    if (body_->IsEnabled() && !body_->IsAwake()) {
        wakeNeighbours(*body_);
    }
}

/// Only what the step has changed is written. The world counts in floats, and an object that is
/// turned every frame would otherwise creep away on their rounding.
void Body::leadObject() {
    const Vec2 center = fromWorld(body_->GetWorldCenter());
    const float angle = body_->GetAngle();
    const bool turned = std::exchange(angle_, angle) != angle;
    const bool moved = std::exchange(center_, center) != center;
    leading_ = true;
    if (moved || turned) {
        // A turn alone can move the position, since Box2D turns a body about its centre of mass
        // and the position need not lie there.
        object_.setPosition(fromWorld(body_->GetPosition()) * physics_.scale());
    }
    if (turned) {
        object_.setRotation(angle / kRadiansPerDegree);
    }
    leading_ = false;
}

void Body::leaveWorld() {
    if (b2Body* body = std::exchange(body_, nullptr)) {
        // DestroyBody() reports the end of contacts that were touching, so the pointer is cleared
        // first and a listener finds no Body there. A second call finds body_ null and does
        // nothing.
        body->GetUserData().pointer = 0;
        body->GetWorld()->DestroyBody(body);
    }
}

} // namespace engine
