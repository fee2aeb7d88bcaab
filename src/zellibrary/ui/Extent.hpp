#pragma once

#include "engine/display/DisplayObject.hpp"

namespace zel {

/// The room that an object takes up in its parent: its own scale counts, its ancestors' does not.
inline engine::Size extentOf(const engine::DisplayObject& object) {
    return object.toParent().apply(object.localBounds().value_or(engine::Bounds{})).size();
}

} // namespace zel
