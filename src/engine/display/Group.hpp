#pragma once

#include "engine/display/DisplayObject.hpp"

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

/// Owns display objects and draws them in order. Positions count from 1, the bottom.
class Group : public DisplayObject {
public:
    explicit Group(Display& display);
    ~Group() override;

    /// Makes an object on top of this group. A constructor that begins with a `Display&` is given
    /// it: `add<Rect>(bounds)`, but `add<Widget>(context, options)`. What is added to a removed
    /// group is removed at once.
    template <std::derived_from<DisplayObject> T, class... Args>
    T& add(Args&&... args) {
        std::unique_ptr<T> object;
        if constexpr (std::constructible_from<T, Display&, Args...>) {
            object = std::make_unique<T>(display(), std::forward<Args>(args)...);
        } else {
            object = std::make_unique<T>(std::forward<Args>(args)...);
        }
        T& added = *object;
        adopt(std::move(object));
        return added;
    }

    /// Moves `object` from its parent to the top of this group; its local coordinates stay. A
    /// removed object is left alone; a group cannot be inserted into itself or its descendants.
    void insert(DisplayObject& object);
    /// The same at a stacking position, which is clamped to those that exist.
    void insert(int position, DisplayObject& object);

    int numChildren() const { return static_cast<int>(children_.size()); }
    /// Throws for a position that no child has.
    DisplayObject& child(int position) const;
    /// Bottom first. Do not add, move or remove children while walking this.
    const std::vector<std::unique_ptr<DisplayObject>>& children() const { return children_; }
    void removeChildren();

    /// Shows the children, and lets them take touches, only within this box of the group's own
    /// coordinates. Like a mask, it leaves the bounds as they are.
    void setClip(std::optional<Bounds> clip) { clip_ = clip; }
    const std::optional<Bounds>& clip() const { return clip_; }

    std::optional<Bounds> localBounds() const override;

private:
    friend DisplayObject;

    void draw(DrawList& list, const Placement& placement) const final;
    void removeDescendants() final { removeChildren(); }
    void adopt(std::unique_ptr<DisplayObject> object);
    std::unique_ptr<DisplayObject> release(DisplayObject& child);
    bool isWithin(const DisplayObject& object) const;

    std::vector<std::unique_ptr<DisplayObject>> children_;
    std::optional<Bounds> clip_;
};

} // namespace engine
