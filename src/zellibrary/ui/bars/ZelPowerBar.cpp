/*
 * Runs a marker back and forth along a track on a background image and reads a value from where it
 * stands. `start` sets off a chain of legs in which each finished one starts the next, until
 * `stop` ends it. Each change of phase is dispatched as an event that carries the value at that
 * moment.
 */
#include "zellibrary/ui/bars/ZelPowerBar.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelMath.hpp"
#include "zellibrary/ui/Extent.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"

#include <algorithm>
#include <utility>

namespace zel {
namespace {

using engine::Vec2;
using Phase = PowerBarEvent::Phase;

// The insets move both ends inwards from the background's edges.
Track trackAlong(const engine::DisplayObject& background, const ZelPowerBar::Options& options) {
    const Vec2 half = along(options.orientation, extentOf(background)) / 2;
    return {background.position() - half + Vec2{options.markerInsetLeft, options.markerInsetTop},
            background.position() + half -
                Vec2{options.markerInsetRight, options.markerInsetBottom}};
}

} // namespace

ZelPowerBar::ZelPowerBar(UiContext& ui, const Options& options)
    : AnimatedGroup(ui), events_(ui.events), speed_(options.speed),
      animationTimes_(options.animationTimes),
      track_(trackAlong(addImage(ui.art, *this, options.backgroundImage), options)),
      marker_(addImage(ui.art, *this, options.markerImage)) {
    // Written as a negation so that NaN fails too. `animateMarker` divides by the speed.
    if (!(speed_ > 0)) {
        fail("ZelPowerBar", "new", "speed must be above 0");
    }
    reset();
}

double ZelPowerBar::getValue() const {
    const double fraction = closestPointOnLineU(marker_.position(), track_.from, track_.to);
    // The marker is projected onto the track and the result limited to its ends. With 0.0 as its
    // first argument, `max` also turns NaN into 0.
    return kFullValue * std::min(std::max(0.0, fraction), 1.0);
}

Vec2 ZelPowerBar::getMarkerPositionForValue(double value) const {
    return track_.at(value / kFullValue);
}

void ZelPowerBar::start(std::optional<int> stopPoint, std::optional<double> stopValue) {
    runLeg({.legsLeft = animationTimes_, .stopPoint = stopPoint, .stopValue = stopValue});
    announce(Phase::Start);
}

void ZelPowerBar::stop() {
    cancelAllTransitions();
    announce(Phase::Stop);
}

void ZelPowerBar::pause() {
    pauseAllTransitions();
    announce(Phase::Pause);
}

void ZelPowerBar::resume() {
    resumeAllTransitions();
    announce(Phase::Resume);
}

void ZelPowerBar::animateMarker(Vec2 place, std::function<void()> onComplete) {
    const Milliseconds time((place - marker_.position()).length() / speed_);
    slide(marker_, place, time, std::move(onComplete));
}

// `stopPoint` is compared with the legs still left, not those done. With 4 legs and a stop point
// of 1, three legs run; the marker then goes to `stopValue`, or stops where it is if there is
// none. Without a stop point all 4 run.
void ZelPowerBar::runLeg(Bounce bounce) {
    const bool isAtStopPoint = bounce.stopPoint == bounce.legsLeft;
    if (isAtStopPoint && bounce.stopValue) {
        animateMarker(getMarkerPositionForValue(*bounce.stopValue), [this] { stop(); });
    } else if (isAtStopPoint || bounce.legsLeft <= 0) {
        stop();
    } else {
        const Vec2 end = bounce.isRising ? track_.to : track_.from;
        --bounce.legsLeft;
        bounce.isRising = !bounce.isRising;
        // Captures `bounce` by value, after the count and direction have changed, so the next leg
        // starts from the updated state.
        animateMarker(end, [this, bounce] { runLeg(bounce); });
    }
}

void ZelPowerBar::announce(Phase phase) {
    events_.dispatch(PowerBarEvent{*this, phase, getValue()});
}

} // namespace zel
