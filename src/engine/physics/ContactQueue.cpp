/*
 * Turns Box2D's contact callbacks into queued entries, which `deliver` later sends as events. An
 * entry yields two events, one for each object, with target and other swapped.
 */
#include "engine/physics/ContactQueue.hpp"

#include <box2d/b2_body.h>
#include <box2d/b2_contact.h>

#include <bit>
#include <utility>

namespace engine {
namespace {

void send(CollisionEvent::Phase phase, const Ref<>& target, const Ref<>& other) {
    // Checked again before the second send, because a listener of the first may have removed
    // either object.
    if (target && other) {
        target->dispatch(CollisionEvent{.phase = phase, .target = *target, .other = *other});
    }
}

} // namespace

Body* ownerOf(b2Body& body) {
    return std::bit_cast<Body*>(body.GetUserData().pointer);
}

void ContactQueue::BeginContact(b2Contact* contact) {
    record(CollisionEvent::Phase::Began, *contact);
}

void ContactQueue::EndContact(b2Contact* contact) {
    record(CollisionEvent::Phase::Ended, *contact);
}

void ContactQueue::deliver() {
    // The queue is emptied first: a listener may cause new contacts, and `record` would otherwise
    // grow the vector under this loop.
    for (const Entry& entry : std::exchange(entries_, {})) {
        send(entry.phase, entry.first, entry.second);
        send(entry.phase, entry.second, entry.first);
    }
}

void ContactQueue::record(CollisionEvent::Phase phase, b2Contact& contact) {
    const Body* first = ownerOf(*contact.GetFixtureA()->GetBody());
    const Body* second = ownerOf(*contact.GetFixtureB()->GetBody());
    if (first && second) {
        entries_.push_back({phase, first->object(), second->object()});
    }
}

} // namespace engine
