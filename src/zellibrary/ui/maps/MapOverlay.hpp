#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Touch.hpp"

#include <optional>

namespace zel {

class MapView;
struct UiContext;

/// An invisible layer over a map's window. A single finger passes through to the items of the map;
/// when a second comes down, both go to the view, which zooms.
class MapOverlay : public engine::Rect {
public:
    /// Add it inside `view`.
    MapOverlay(UiContext& ui, MapView& view);

    /// From 0 to 2.
    int touches() const { return touches_; }
    /// Tells whether the touch is consumed.
    bool onTouch(const engine::TouchEvent& touch);
    void forgetTouches();

private:
    bool onBegan(const engine::TouchEvent& touch);
    bool hasMissedEnd(const engine::TouchEvent& newTouch) const;
    bool isAtEdge(engine::Vec2 point) const;
    void countOut(engine::TouchId id);
    void handOver(engine::TouchEvent touch);

    MapView& view_;
    int touches_ = 0;
    std::optional<engine::TouchEvent> firstTouch_;
};

} // namespace zel
