#pragma once

#include "engine/display/DisplayObject.hpp"

#include <string_view>

namespace engine {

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
    /// Null for an object without one.
    static Body* of(const DisplayObject& object);

    DisplayObject& object() const;

    /// Units per second.
    Vec2 linearVelocity() const;
    void setLinearVelocity(Vec2 velocity);
    /// Newtons, at the centre of mass, for the next step only.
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
};

} // namespace engine
