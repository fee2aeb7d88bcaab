/*
 * Tells where a stage's item lies now: a placeholder stays at its trigger rectangle, while an
 * object is measured afresh on each call. The flag is set once, because an empty reference alone
 * could also mean a removed object.
 */
#include "zellibrary/ui/streaming/StageItem.hpp"

namespace zel {

using engine::Bounds;

StageItem::StageItem(const Bounds& place, engine::DisplayObject* object)
    : place_(place), isPlaceholder_(object == nullptr) {
    if (object != nullptr) {
        object_ = *object;
    }
}

std::optional<Bounds> StageItem::rect() const {
    if (isPlaceholder_) {
        return place_;
    }
    if (!object_) {
        return std::nullopt;
    }
    // The centre is taken from the local bounds, as the reference point may lie elsewhere. An
    // unscaled 40 by 20 object at (100, 50) with a top-left reference has its centre at (120, 60).
    const engine::Vec2 center = object_->localBounds().value_or(Bounds{}).center();
    return Bounds::fromCenter(object_->toParent().apply(center), object_->contentBounds().size());
}

} // namespace zel
