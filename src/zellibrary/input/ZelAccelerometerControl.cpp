#include "zellibrary/input/ZelAccelerometerControl.hpp"

#include "engine/core/EventChannel.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <utility>

namespace zel {
namespace {

using engine::AccelerometerEvent;
using engine::Orientation;
using engine::OrientationEvent;
using engine::Vec2;

double positionBetween(double min, double max, double gravity) {
    return std::max(min, std::min((min + max) / 2 + gravity * (max - min), max));
}

} // namespace

ZelAccelerometerControl::ZelAccelerometerControl(UiContext& ui, engine::Accelerometer* sensor,
                                                 Options options)
    : events_(ui.events), bounds_{.left = options.xMin.value_or(ui.screen.screenLeft),
                                  .top = options.yMin.value_or(ui.screen.screenTop),
                                  .right = options.xMax.value_or(ui.screen.screenRight),
                                  .bottom = options.yMax.value_or(ui.screen.screenBottom)},
      gain_{options.xAcceleration, -options.yAcceleration},
      suportedOrientations_(std::move(options.suportedOrientations)) {
    if (suportedOrientations_.empty()) {
        fail("GameControl", "addAccelerometerControl", "Suported orientations is empty!");
    }
    const Orientation held = sensor != nullptr ? sensor->orientation() : Orientation::Unknown;
    setOrientation(supports(held) ? held : suportedOrientations_.front());
    initialize();
    if (sensor != nullptr) {
        sensor->setFrequency(options.frequency);
    }
}

void ZelAccelerometerControl::activate() {
    readings_ = events_.listen<AccelerometerEvent>(
        [this](const AccelerometerEvent& reading) { onAccelerate(reading); });
    orientations_ = events_.listen<OrientationEvent>(
        [this](const OrientationEvent& event) { setOrientation(event.type); });
}

void ZelAccelerometerControl::deactivate() {
    readings_.cancel();
    orientations_.cancel();
}

bool ZelAccelerometerControl::supports(Orientation orientation) const {
    return std::ranges::find(suportedOrientations_, orientation) != suportedOrientations_.end();
}

void ZelAccelerometerControl::setOrientation(Orientation orientation) {
    using enum Orientation;
    const bool isPortrait = orientation == Portrait || orientation == PortraitUpsideDown;
    const bool isLandscape = orientation == LandscapeLeft || orientation == LandscapeRight;
    if (supports(orientation) && (isPortrait || isLandscape)) {
        swapsAxes_ = isLandscape;
        sign_ = orientation == Portrait || orientation == LandscapeLeft ? 1 : -1;
    }
}

ZelAccelerometerControl::Tilt
ZelAccelerometerControl::getGravityForEvent(const AccelerometerEvent& reading) {
    const auto swapped = [this](double x, double y) {
        return swapsAxes_ ? Vec2{y, x} : Vec2{x, y};
    };
    const auto scaled = [this](Vec2 value) {
        return Vec2{value.x * gain_.x, value.y * gain_.y} * sign_;
    };
    lastReading_ = {swapped(reading.xGravity, reading.yGravity),
                    swapped(reading.xInstant, reading.yInstant)};
    return {scaled(lastReading_.gravity - neutral_.gravity),
            scaled(lastReading_.instant - neutral_.instant)};
}

void ZelAccelerometerControl::onAccelerate(const AccelerometerEvent& reading) {
    tilt_ = getGravityForEvent(reading);
    gravityTotal_ += tilt_.instant;
    position_ = {positionBetween(bounds_.left, bounds_.right, tilt_.gravity.x),
                 positionBetween(bounds_.top, bounds_.bottom, tilt_.gravity.y)};
    const AccelerometerEvent mapped{tilt_.gravity.x, tilt_.gravity.y, reading.zGravity,
                                    tilt_.instant.x, tilt_.instant.y, reading.zInstant};
    events_.dispatch(AccelerometerControlEvent{mapped, position_.x, position_.y, gravityTotal_.x,
                                               gravityTotal_.y});
}

} // namespace zel
