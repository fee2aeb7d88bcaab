/*
 * Brings each touch event to the objects it concerns. dispatch() first drops events of touches
 * that were not accepted and fills in where the touch began; deliver() then offers the event to
 * its targets in turn until one handles it, and falls back to the global channel. Targets come
 * from the finger's own focus, then the focus of all, then a search through the layers. Listeners
 * may change the focus while an event is under way.
 */
#include "engine/display/TouchRouter.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Group.hpp"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Targets = std::vector<DisplayObject*>;

// Either condition is enough, so a touchable object takes touches even when hidden or at alpha 0.
// For a group, failing both shuts out its whole subtree.
bool takesTouches(const DisplayObject& object) {
    return object.isTouchable() || (object.isVisible() && object.alpha() > 0);
}

bool isMaskedOut(const DisplayObject& object, Vec2 point) {
    const Mask* mask = object.mask();
    if (!mask) {
        return false;
    }
    const Size size = object.display().pictures().get(mask->file)->baseSize;
    const auto inMask = mask->toObject().unapply(point);
    // A mask that is flattened to nothing has no inverse and lets no touch through.
    return !inMask || !Bounds::fromCenter({}, size).contains(*inMask);
}

void addWithAncestors(DisplayObject& hit, Targets& targets) {
    // Stops at the first object already listed, since its own ancestors were added along with it.
    // Siblings therefore share one entry for their parent, placed after the first child hit.
    for (DisplayObject* object = &hit;
         object && std::ranges::find(targets, object) == targets.end(); object = object->parent()) {
        targets.push_back(object);
    }
}

// Carries the point down the tree, in each object's own coordinates. A group is no target by
// itself: it is listed only as the ancestor of a hit child, so its empty areas let touches pass.
void collectHits(DisplayObject& object, Vec2 pointInParent, Targets& targets) {
    const auto point = object.toParent().unapply(pointInParent);
    if (!point || !takesTouches(object) || isMaskedOut(object, *point)) {
        return;
    }
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        if (!group->clip() || group->clip()->contains(*point)) {
            // Children count from 1, and the last is asked first because it lies in front.
            for (int position = group->numChildren(); position >= 1; --position) {
                collectHits(group->child(position), *point, targets);
            }
        }
    } else if (const auto bounds = object.localBounds(); bounds && bounds->contains(*point)) {
        addWithAncestors(object, targets);
    }
}

/// Returns the first of the targets to handle the event.
DisplayObject* offer(TouchEvent event, const Targets& targets) {
    for (DisplayObject* target : targets) {
        event.target = target;
        if (target->dispatch(event)) {
            return target;
        }
    }
    return nullptr;
}

} // namespace

TouchRouter::TouchRouter(std::vector<Group*> layers, EventChannel& globalEvents)
    : layers_(std::move(layers)), globalEvents_(globalEvents) {}

void TouchRouter::setFocus(DisplayObject& object) {
    // The focus of a single finger outranks the focus of all, so old ones must go for this object
    // to get every touch.
    focusOfTouch_.clear();
    focusOfAll_ = object;
}

void TouchRouter::setFocus(DisplayObject& object, TouchId id) {
    focusOfTouch_[id] = object;
}

void TouchRouter::releaseFocus(const DisplayObject& object) {
    if (focusOfAll_.get() == &object) {
        focusOfAll_ = {};
    }
    std::erase_if(focusOfTouch_, [&](const auto& focus) { return focus.second.get() == &object; });
}

void TouchRouter::releaseFocus(const DisplayObject& object, TouchId id) {
    const auto focus = focusOfTouch_.find(id);
    // An object can give up only its own focus, not one that has since passed to another.
    if (focus != focusOfTouch_.end() && focus->second.get() == &object) {
        focusOfTouch_.erase(focus);
    }
}

void TouchRouter::dispatch(TouchEvent event) {
    if (!accept(event)) {
        return;
    }
    event.start = starts_.at(event.id);
    if (event.isOver()) {
        // Erased before delivery, so listeners to the final event already find the finger up. The
        // focus goes only afterwards, because that event must still reach its holder.
        starts_.erase(event.id);
    }
    deliver(event);
    if (event.isOver()) {
        focusOfTouch_.erase(event.id);
    }
}

bool TouchRouter::accept(const TouchEvent& event) {
    if (event.phase != TouchEvent::Phase::Began) {
        return isDown(event.id);
    }
    // Without multitouch a second finger is refused while one is down. A repeated Began of a
    // finger already down is accepted and sets a new start.
    if (!isDown(event.id) && !starts_.empty() && !multitouch_) {
        return false;
    }
    starts_[event.id] = event.position;
    return true;
}

Targets TouchRouter::targetsOf(const TouchEvent& event) const {
    const auto focus = focusOfTouch_.find(event.id);
    // An entry whose reference is empty is passed over, and the search goes on as if there were
    // none.
    if (focus != focusOfTouch_.end() && focus->second) {
        return {focus->second.get()};
    }
    if (focusOfAll_) {
        return {focusOfAll_.get()};
    }
    Targets targets;
    for (Group* layer : layers_) {
        collectHits(*layer, event.position, targets);
    }
    return targets;
}

void TouchRouter::deliver(TouchEvent event) {
    // The front layer may claim a new touch even from the holder of all. Otherwise that could keep
    // the player from ever answering an alert.
    if (event.phase == TouchEvent::Phase::Began && focusOfAll_) {
        Targets inFront;
        collectHits(*layers_.front(), event.position, inFront);
        if (DisplayObject* claimant = offer(event, inFront)) {
            // Later events of this touch then go straight to the claimant. A focus that a listener
            // set for this finger while handling the event is left as it is.
            focusOfTouch_.try_emplace(event.id, *claimant);
            return;
        }
    }
    if (!offer(event, targetsOf(event))) {
        globalEvents_.dispatch(event);
    }
}

} // namespace engine
