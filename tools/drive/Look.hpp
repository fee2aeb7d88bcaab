#pragma once

#include "engine/core/Json.hpp"

namespace engine {
class Engine;
}

namespace drive {

/// What is on screen: the scene and overlay, the texts and images from back to front, the active
/// bodies, the open alert and the web popup. Bounds are `[left, top, right, bottom]` in content
/// units.
engine::Json look(engine::Engine& engine);

} // namespace drive
