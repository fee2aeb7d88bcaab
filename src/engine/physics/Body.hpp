#pragma once

#include "engine/display/DisplayObject.hpp"

#include <string_view>

class b2Body;

namespace engine {

class Physics;

enum class BodyType { Static, Dynamic };

/// Sent to both objects after the step, once per pair of fixtures. Bodies may be changed, and
/// objects removed, from its listeners; a contact with an object removed meanwhile is dropped.
struct CollisionEvent {
    static constexpr std::string_view name = "collision";
    enum class Phase { Began, Ended };

    Phase phase;
    DisplayObject& target;
    DisplayObject& other;
};

/// The rigid body of a display object, which owns it. Its position is the object's position in the
/// parent's coordinates: moving the parent moves no body, and scaling the object does not scale
/// it. Writing the object's position or rotation moves the body and wakes it. Once the object is
/// removed, every call is harmless.
class Body : public Attachment {
public:
    Body(const Body&) = delete;
    Body& operator=(const Body&) = delete;
    ~Body() override;

    /// Null for an object without one.
    static Body* of(const DisplayObject& object);

    DisplayObject& object() const { return object_; }

    /// Units per second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    /// Newtons, at the centre of mass, for the next step only. Ignored while the world stands
    /// still, so that forces do not pile up.
    void applyForce(Vec2 force);
    /// 100 and more holds the body in place, against gravity too.
    void setLinearDamping(double damping);

    BodyType type() const;
    void setType(BodyType type);
    /// An inactive body neither moves nor touches anything.
    bool isActive() const;
    void setActive(bool active);
    void setAwake(bool awake);
    void setSleepingAllowed(bool allowed);
    void setFixedRotation(bool fixed);
    /// For all fixtures.
    void setSensor(bool sensor);

    /// The box around the fixtures on screen, in content units.
    Bounds contentBounds() const;

    void onObjectMoved() override;
    void onObjectRemoved() override;

private:
    friend Physics;

    Body(const Physics& physics, DisplayObject& object, b2Body& body);

    /// Before a step: takes over what was written to the object since the last one.
    void followObject();
    /// After a step: moves the object as the body has moved.
    void leadObject();
    void leaveWorld();

    const Physics& physics_;
    DisplayObject& object_;
    b2Body* body_; ///< Null once the object is removed.
    /// The centre of mass and the angle, in the world's units, when body and object last agreed.
    Vec2 center_;
    float angle_ = 0;
    bool displaced_ = true;
    bool leading_ = false;
};

} // namespace engine
