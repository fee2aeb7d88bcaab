/*
 * Builds views whose movement the caller's callbacks can refuse, and places the content and
 * objects by coordinates counted from a corner. `addMapScrolling` puts a view into the content's
 * parent; the view's constructor stores the callbacks in the owner's gate, where they replace
 * those of an earlier view. Window touches go to the content first and then drive the drag, pinch
 * and throw of `MapView`. `setNewCenterPoint` and `insertObjectAt` clamp the position they are
 * given to the size of the map.
 */
#include "zellibrary/ui/maps/ZelBigMapScroll.hpp"

#include "engine/core/Color.hpp"
#include "engine/core/Console.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/maps/ZelGroupManager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace zel {
namespace {

using engine::Size;
using engine::TouchEvent;
using engine::Vec2;
using View = ZelBigMapScroll::View;

constexpr engine::Color kTrackColor{175, 175, 175};
constexpr double kTrackAlpha = 0.75;

/// For a window larger than the content, the lower bound wins where it is crossed.
double keepCenterWithin(double center, double window, double content) {
    // A window of 300 on content of 1000 allows centres from 150 to 850, so 900 becomes 850.
    return center < window / 2 ? window / 2 : std::min(center, content - window / 2);
}

/// For an object larger than the content, the upper bound wins where it is crossed.
double keepObjectWithin(double center, double object, double content) {
    // An object of 40 in content of 1000 may be centred from 20 to 980, so 990 becomes 980.
    return center + object / 2 > content ? content - object / 2 : std::max(center, object / 2);
}

} // namespace

View& ZelBigMapScroll::addMapScrolling(engine::Group& content, const MapView::Layout& layout,
                                       MapCallbacks callbacks) {
    return MapView::parentFor(commons_, content)
        .add<View>(*this, content, layout, std::move(callbacks));
}

View::View(ZelBigMapScroll& owner, engine::Group& content, const Layout& layout,
           MapCallbacks callbacks)
    : MapView(owner.ui_, owner.commons_, content, layout), owner_(owner) {
    owner.gate_.callbacks = std::make_shared<const MapCallbacks>(std::move(callbacks));
    const engine::Bounds map = mapBounds();
    ui().console.print(fmt::format("Map Scroll\nxMin: {}\nyMin: {}\nxMax: {}\nyMax: {}", map.left,
                                   map.top, map.right, map.bottom));
    for (const MapBars::Bar& bar : {bars().bottom(), bars().side()}) {
        if (bar.isTrackDrawn) {
            bar.track->setFillColor(kTrackColor);
            bar.track->setAlpha(kTrackAlpha);
        }
    }
    enableBarControl();
}

void View::setBarsVisible(bool visible) {
    bars().setTracksVisible(visible);
    bars().setSlidersVisible(visible);
    bars().setArrowsVisible(visible);
}

void View::cleanMapScrolling() {
    // Comes before the removal, since letting go of the fingers needs the hit area to release its
    // focus. Afterwards `enableMapControl` has no effect, as it finds no hit area.
    disableMapControl();
    if (engine::Rect* area = hitArea()) {
        area->removeSelf();
    }
    halt();
}

bool View::onWindowTouch(const TouchEvent& touch) {
    content().dispatch(touch);
    if (!mapControl()) {
        return false; // One of the content's listeners disabled or removed the view.
    }
    if (touch.phase == TouchEvent::Phase::Began) {
        beginTouch(touch);
    } else if (touch.isOver()) {
        endTouch(touch);
    } else if (!isPinching()) {
        drag(touch);
    } else if (isZoomEnabled()) {
        pinch(touch);
    }
    return false;
}

bool View::ask(std::function<bool()> MapCallbacks::*question) const {
    // The local copy keeps the callbacks alive if the one called adds a view and so replaces the
    // gate's.
    const auto callbacks = owner_.gate_.callbacks;
    return !(*callbacks.*question) || (*callbacks.*question)();
}

bool View::mayMove(Vec2 delta) {
    const auto callbacks = owner_.gate_.callbacks;
    if (!callbacks->onMoving) {
        return true;
    }
    owner_.gate_.lastDelta = delta;
    return callbacks->onMoving(delta);
}

Vec2 View::screenCorner() const {
    return {ui().screen.screenLeft, ui().screen.screenTop};
}

Vec2 View::setNewCenterPoint(Vec2 point) {
    const engine::Bounds map = mapBounds();
    const Size window = scrollBorders().size();
    const Vec2 kept{keepCenterWithin(point.x, window.width, map.width()),
                    keepCenterWithin(point.y, window.height, map.height())};
    const Vec2 target = screenCorner() + Vec2{window.width, window.height} / 2;
    // With the screen's corner at 0, a window of 300 and the map's left at -100, the point 400
    // lies at 300 and must go to 150, so the content moves by -150.
    content().translate(target - (Vec2{map.left, map.top} + kept));
    if (const auto callbacks = owner_.gate_.callbacks; callbacks->onMoving) {
        // The move is already done, so the answer is not used; the delta is the last one that
        // `mayMove` passed on.
        callbacks->onMoving(owner_.gate_.lastDelta);
    }
    return kept;
}

Size View::extent() const {
    const auto* streamed = dynamic_cast<const ZelGroupManager*>(&content());
    return streamed != nullptr ? Size{streamed->getWidth(), streamed->getHeight()}
                               : mapBounds().size();
}

void View::insertObjectAt(engine::DisplayObject& object, Vec2 position, Vec2 offset) {
    // Measured before the insertion, which could enlarge the content's bounds.
    const Size room = extent();
    object.setReferencePoint(engine::ReferencePoint::Center);
    content().insert(object);
    const Vec2 kept{keepObjectWithin(position.x, object.contentWidth(), room.width),
                    keepObjectWithin(position.y, object.contentHeight(), room.height)};
    // The offset is added after clamping, so it can take the object past the limits.
    object.setPosition(screenCorner() + kept + offset);
}

} // namespace zel
