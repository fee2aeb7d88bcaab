#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/DisplayObject.hpp"

#include <optional>

namespace zel {

/// What a stage keeps track of: a display object, or a placeholder that shows nothing.
class StageItem {
public:
    /// `place` is the trigger rectangle that the item was made for. Without an object the item is
    /// a placeholder that fills it.
    StageItem(const engine::Bounds& place, engine::DisplayObject* object);

    const engine::Bounds& place() const { return place_; }
    /// Null for a placeholder, and once the object is removed.
    engine::DisplayObject* object() const { return object_.get(); }
    /// Where the item lies now, in the stage's group; nothing once its object is removed.
    std::optional<engine::Bounds> rect() const;

private:
    engine::Bounds place_;
    engine::Ref<> object_;
    bool isPlaceholder_;
};

} // namespace zel
