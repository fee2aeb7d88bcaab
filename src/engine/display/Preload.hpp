#pragma once

#include "engine/display/DisplayObject.hpp"
#include "engine/display/Picture.hpp"

#include <memory>
#include <optional>
#include <utility>

namespace engine {

/// Shows nothing, but has a picture loaded as if it did. A sheet that first comes into view in the
/// middle of the action then holds up no frame.
class Preload : public DisplayObject {
public:
    Preload(Display& display, std::shared_ptr<const Picture> picture)
        : DisplayObject(display), picture_(std::move(picture)) {}

    std::optional<Bounds> localBounds() const override { return std::nullopt; }

private:
    void draw(DrawList& list, const Placement& placement) const override;

    std::shared_ptr<const Picture> picture_;
};

} // namespace engine
