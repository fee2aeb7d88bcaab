/*
 * Runs a map view that scrolls with one finger, zooms with a pinch and consumes the touches on its
 * window. `onWindowTouch` sorts each touch by its phase and by whether a pinch is under way, and
 * hands it to the base class or to `countOut`, which also informs the overlay. The fade and the
 * overlay are optional, so code that uses them checks for them first, except the suspend listener,
 * which is added together with the overlay.
 */
#include "zellibrary/ui/maps/ZelMapScroll.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/maps/MapOverlay.hpp"

namespace zel {

using engine::SystemEvent;
using engine::TouchEvent;
using Phase = TouchEvent::Phase;

ZelMapScroll::View& ZelMapScroll::addMapScrolling(engine::Group& content, const Options& options) {
    return MapView::parentFor(commons_, content).add<View>(ui_, commons_, content, options);
}

ZelMapScroll::View::View(UiContext& ui, MapCommons& commons, engine::Group& content,
                         const Options& options)
    : MapView(ui, commons, content,
              {options.scrollBorders, options.barStyle, options.maskParams, options.maxScale}) {
    for (const MapBars::Bar& bar : {bars().bottom(), bars().side()}) {
        bar.track->setVisible(!bar.isTrackDrawn);
    }
    if (options.barStyle.fade) {
        fade_.emplace(ui, bars());
    }
    if (options.useOverlay) {
        addOverlay();
    }
}

void ZelMapScroll::View::addOverlay() {
    overlay_ = &container().add<MapOverlay>(ui(), *this);
    // The view and its overlay each keep their own record of touches, so a suspension has to clear
    // both.
    keep(ui().events.listen<SystemEvent>([this](const SystemEvent& event) {
        if (event.type == SystemEvent::Type::ApplicationSuspend) {
            overlay_->forgetTouches();
            forgetTouches();
        }
    }));
}

void ZelMapScroll::View::onRemoved() {
    MapView::onRemoved();
    // The fade works on this view's bars, so it ends with the view's removal and does not wait for
    // the destructor. A later `onSlidersMoved` then finds no fade and does nothing.
    fade_.reset();
}

void ZelMapScroll::View::hideBars() {
    bars().setSlidersVisible(false);
    if (!shouldShow_) {
        bars().setTracksVisible(false);
    }
}

void ZelMapScroll::View::showBars() {
    bars().setSlidersVisible(true);
    if (shouldShow_) {
        bars().setTracksVisible(true);
    }
}

void ZelMapScroll::View::onSlidersMoved() {
    if (fade_) {
        fade_->revealBars();
    }
}

bool ZelMapScroll::View::onWindowTouch(const TouchEvent& touch) {
    const bool moved = touch.phase == Phase::Moved;
    if (touch.phase == Phase::Began) {
        beginTouch(touch);
    } else if (moved && !isPinching()) {
        // The test is nested, not joined to the condition above. Otherwise the move of an
        // untracked finger would fall through to the branches below and could be counted out.
        if (tracks(touch)) {
            drag(touch);
        }
    } else if (moved && isZoomEnabled()) {
        pinch(touch);
    } else if (numTouches() > 0) {
        countOut(touch);
    }
    return true;
}

void ZelMapScroll::View::countOut(const TouchEvent& touch) {
    // Decided before `endTouch`, which can change what `isPinching` reports. An ended touch goes
    // on to the overlay even during a pinch, other phases only outside one.
    const bool concernsOverlay = touch.phase == Phase::Ended || !isPinching();
    endTouch(touch);
    if (overlay_ != nullptr && concernsOverlay) {
        overlay_->onTouch(touch);
    }
}

} // namespace zel
