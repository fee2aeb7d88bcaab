/*
 * Handles placement, sizing, masking and removal for what stands on the display list. Position,
 * scale, reference point and a cached turn combine in `toParent`, and `toContent` chains these up
 * to the root. Writes to position or rotation are reported to the attachment, while scale writes
 * are not. `removeSelf` ends the lifetime first, so a repeated call from one of its callbacks
 * returns at once.
 */
#include "engine/display/DisplayObject.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Group.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// The enumerators run row by row, three to a row: `CenterRight` is 5, which gives column 2 and row
// 1, so the right edge at half height.
Vec2 pointOf(const Bounds& box, ReferencePoint point) {
    constexpr int kColumns = 3;
    const int column = static_cast<int>(point) % kColumns;
    const int row = static_cast<int>(point) / kColumns;
    return {std::lerp(box.left, box.right, column / 2.0),
            std::lerp(box.top, box.bottom, row / 2.0)};
}

} // namespace

DisplayObject::DisplayObject(Display& display) : display_(display) {}

DisplayObject::~DisplayObject() {
    // An object dies unremoved when its own constructor, or that of an ancestor, throws.
    if (!isRemoved() && attachment_) {
        attachment_->onObjectRemoved();
    }
}

void DisplayObject::setPosition(Vec2 position) {
    position_ = position;
    notifyMoved();
}

void DisplayObject::setRotation(double degrees) {
    if (degrees != rotation_) {
        rotation_ = degrees;
        turn_ = turnOf(degrees);
    }
    notifyMoved();
}

void DisplayObject::notifyMoved() {
    if (attachment_ && !isRemoved()) {
        attachment_->onObjectMoved();
    }
}

void DisplayObject::setReferencePoint(ReferencePoint point) {
    if (const auto bounds = localBounds()) {
        const Vec2 reference = pointOf(*bounds, point);
        // Changing the reference alone would shift the object, so the position makes the same step
        // in the parent's units. At scale 2 without rotation, a reference going from x 0 to -50
        // moves the position by -100.
        const Vec2 shift = toParent().applyToVector(reference - reference_);
        reference_ = reference;
        translate(shift);
    }
}

double DisplayObject::width() const {
    return localBounds().value_or(Bounds{}).width() * std::abs(scale_.x);
}

double DisplayObject::height() const {
    return localBounds().value_or(Bounds{}).height() * std::abs(scale_.y);
}

void DisplayObject::setWidth(double width) {
    if (const auto bounds = localBounds(); bounds && bounds->width() > 0) {
        // Keeps the sign of the scale, so a mirrored object stays mirrored: width 50 over bounds
        // of 100 turns a scale of -1 into -0.5.
        scale_.x = std::copysign(width / bounds->width(), scale_.x);
    }
}

void DisplayObject::setHeight(double height) {
    if (const auto bounds = localBounds(); bounds && bounds->height() > 0) {
        scale_.y = std::copysign(height / bounds->height(), scale_.y);
    }
}

Transform DisplayObject::toContent() const {
    return parent_ ? parent_->toContent() * toParent() : toParent();
}

Bounds DisplayObject::contentBounds() const {
    return toContent().apply(localBounds().value_or(Bounds{}));
}

Vec2 DisplayObject::localToContent(Vec2 point) const {
    return toContent().apply(point);
}

Vec2 DisplayObject::contentToLocal(Vec2 point) const {
    return toContent().unapply(point).value_or(reference_);
}

void DisplayObject::setAlpha(double alpha) {
    alpha_ = std::clamp(alpha, 0.0, 1.0);
}

void DisplayObject::setMask(std::optional<Mask> mask) {
    if (mask) {
        // Looked up for its exception: a missing file throws before the old mask is replaced.
        display_.pictures().get(mask->file);
    }
    mask_ = std::move(mask);
}

void DisplayObject::toFront() {
    if (parent_) {
        parent_->insert(*this);
    }
}

void DisplayObject::toBack() {
    if (parent_) {
        parent_->insert(1, *this);
    }
}

void DisplayObject::removeSelf() {
    if (isRemoved()) {
        return;
    }
    lifetime_.end();
    if (parent_) {
        display_.discard(parent_->release(*this));
    }
    onRemoved();
    removeDescendants();
    if (attachment_) {
        attachment_->onObjectRemoved();
    }
    events_.clear();
    // Moved out before clearing, so `kept_` is already empty while the subscriptions end.
    std::exchange(kept_, {}).clear();
}

void DisplayObject::keep(Subscription subscription) {
    if (isRemoved()) {
        return;
    }
    // Sweeps out ended subscriptions just when the vector would have to grow, so a long-lived
    // object does not pile them up and calls with room to spare skip the scan.
    if (kept_.size() == kept_.capacity()) {
        std::erase_if(kept_, [](const Subscription& kept) { return !kept.isActive(); });
    }
    kept_.push_back(std::move(subscription));
}

void DisplayObject::setAttachment(std::unique_ptr<Attachment> attachment) {
    attachment_ = std::move(attachment);
    // An attachment that arrives after removal is told at once, since `removeSelf` will not get to
    // it any more.
    if (attachment_ && isRemoved()) {
        attachment_->onObjectRemoved();
    }
}

} // namespace engine
