/*
 * Counts the fingers on the window and decides who gets their touches. `onBegan` lets the first
 * finger pass and remembers its event; a second one makes `handOver` replay that event and then
 * its own to the view's hit area, and later moves go the same way. Ends are not handed over but
 * counted out, from the overlay's own listener or from the shared event channel.
 */
#include "zellibrary/ui/maps/MapOverlay.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/maps/MapView.hpp"

#include <algorithm>

namespace zel {
namespace {

using engine::TouchEvent;

/// A finger this near the edge is counted out, as its end may fall beyond the overlay.
constexpr double kEdgeMargin = 5;

} // namespace

MapOverlay::MapOverlay(UiContext& ui, MapView& view)
    : Rect(ui.display, view.scrollBorders()), view_(view) {
    setVisible(false);
    setTouchable(true);
    on<TouchEvent>([this](const TouchEvent& touch) { return onTouch(touch); });
    keep(ui.events.listen<TouchEvent>([this](const TouchEvent& touch) {
        if (touch.isOver()) {
            countOut(touch.id);
        }
    }));
}

bool MapOverlay::onTouch(const TouchEvent& touch) {
    if (touch.phase == TouchEvent::Phase::Began) {
        return onBegan(touch);
    }
    if (touches_ >= 2 && !touch.isOver()) {
        handOver(touch);
        return true;
    }
    if (touch.isOver() || isAtEdge(touch.position)) {
        countOut(touch.id);
    }
    return false;
}

bool MapOverlay::onBegan(const TouchEvent& touch) {
    if (hasMissedEnd(touch)) {
        forgetTouches();
    }
    if (touches_ == 0) {
        touches_ = 1;
        firstTouch_ = touch;
        return false;
    }
    // The view must count the first finger before the second, or it would see a single drag rather
    // than a pinch.
    if (touches_ == 1 && view_.numTouches() == 0 && firstTouch_) {
        handOver(*firstTouch_);
    }
    touches_ = 2;
    handOver(touch);
    return true;
}

// An item that takes the focus and consumes the end of its touch leaves a count with no finger.
bool MapOverlay::hasMissedEnd(const TouchEvent& newTouch) const {
    // While the view has no finger, the count is believed only if the remembered finger is a
    // different one and still down.
    const bool isFirstDown =
        firstTouch_ && firstTouch_->id != newTouch.id && display().isTouchDown(firstTouch_->id);
    return !isFirstDown && view_.numTouches() == 0;
}

bool MapOverlay::isAtEdge(engine::Vec2 point) const {
    // With bounds from 0 to 100, 5 and 95 already count as the edge.
    const engine::Bounds inner = contentBounds().inset(kEdgeMargin);
    return point.x <= inner.left || point.x >= inner.right || point.y <= inner.top ||
           point.y >= inner.bottom;
}

void MapOverlay::countOut(engine::TouchId id) {
    touches_ = std::max(touches_ - 1, 0);
    if (firstTouch_ && (touches_ == 0 || firstTouch_->id == id)) {
        firstTouch_.reset();
    }
}

void MapOverlay::forgetTouches() {
    touches_ = 0;
    firstTouch_.reset();
}

// Takes a copy, so that the new target does not reach the remembered event.
void MapOverlay::handOver(TouchEvent touch) {
    if (engine::Rect* hitArea = view_.hitArea()) {
        touch.target = hitArea;
        hitArea->dispatch(touch);
    }
}

} // namespace zel
