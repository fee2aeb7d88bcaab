#pragma once

#include "engine/physics/Body.hpp"

#include <box2d/b2_world_callbacks.h>

#include <vector>

namespace engine {

/// The body that `body` stands for; null while it is being destroyed.
Body* ownerOf(b2Body& body);

/// Holds contacts back until the world may be changed again. Box2D reports them in the middle of a
/// step, and also from inside the calls that deactivate, retype or destroy a body.
class ContactQueue : public b2ContactListener {
public:
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;

    /// Contacts that the listeners bring about wait for the next delivery.
    void deliver();

private:
    struct Entry {
        CollisionEvent::Phase phase;
        Ref<> first;
        Ref<> second;
    };

    void record(CollisionEvent::Phase phase, b2Contact& contact);

    std::vector<Entry> entries_;
};

} // namespace engine
