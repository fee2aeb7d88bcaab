/*
 * Keeps the tree of display objects consistent while objects are added, moved between groups and
 * removed. Each child is owned by one group's `children_` and points back through `parent_`, so
 * `adopt`, `insert` and `release` change the two together. A move takes the object out of its old
 * parent before putting it into the new one. The order of the vector is the stacking order, last
 * on top.
 */
#include "engine/display/Group.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/DrawList.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <utility>

namespace engine {

Group::Group(Display& display) : DisplayObject(display) {}

Group::~Group() = default;

// The reference is taken first because the pointer is empty after either move. Nothing joins a
// removed group: the object goes to the display and is removed there.
void Group::adopt(std::unique_ptr<DisplayObject> object) {
    DisplayObject& adopted = *object;
    if (isRemoved() || adopted.isRemoved()) {
        display().discard(std::move(object));
        adopted.removeSelf();
        return;
    }
    adopted.parent_ = this;
    children_.push_back(std::move(object));
}

// `child` must be in this group, as the search result is used unchecked. It leaves without a
// parent, and the caller owns it.
std::unique_ptr<DisplayObject> Group::release(DisplayObject& child) {
    // From the top, where `removeChildren` takes them.
    const auto found = std::find_if(children_.rbegin(), children_.rend(),
                                    [&](const auto& owned) { return owned.get() == &child; });
    auto released = std::move(*found);
    // A reverse iterator's `base()` is one element further on, so the step comes first.
    children_.erase(std::next(found).base());
    child.parent_ = nullptr;
    return released;
}

bool Group::isWithin(const DisplayObject& object) const {
    return this == &object || (parent() && parent()->isWithin(object));
}

void Group::insert(DisplayObject& object) {
    insert(numChildren() + 1, object);
}

void Group::insert(int position, DisplayObject& object) {
    if (object.isRemoved()) {
        return;
    }
    ensure(!isWithin(object), "a group cannot be inserted into itself");
    ensure(object.parent_ != nullptr, "only an object that has a parent can be moved to another");
    if (isRemoved()) {
        object.removeSelf();
        return;
    }
    auto owned = object.parent_->release(object);
    object.parent_ = this;
    // Counted after the release, which matters within one group: of three children, one sent to
    // position 4 is clamped to 3 and lands at index 2, the top.
    const int index = std::clamp(position, 1, numChildren() + 1) - 1;
    children_.insert(children_.begin() + index, std::move(owned));
}

DisplayObject& Group::child(int position) const {
    if (position < 1 || position > numChildren()) {
        throw Error(fmt::format("a group of {} has no child {}", numChildren(), position));
    }
    return *children_[static_cast<std::size_t>(position - 1)];
}

void Group::removeChildren() {
    // Ends only because `removeSelf` takes the child out of `children_`.
    while (!children_.empty()) {
        children_.back()->removeSelf();
    }
}

std::optional<Bounds> Group::localBounds() const {
    std::optional<Bounds> all;
    for (const auto& object : children_) {
        // Children without bounds are skipped, so a group with nothing to measure has none either.
        if (const auto local = object->localBounds()) {
            const Bounds placed = object->toParent().apply(*local);
            all = all ? all->united(placed) : placed;
        }
    }
    return all;
}

void Group::draw(DrawList& list, const Placement& placement) const {
    list.addChildren(*this, placement);
}

} // namespace engine
