/*
 * Tracks finger positions by touch id and turns the changing distance between the first two into
 * discrete zoom steps, measured from a reference that each step renews.
 */
#include "zellibrary/ui/maps/MapFingers.hpp"

#include "engine/display/Display.hpp"

#include <algorithm>
#include <iterator>

namespace zel {
namespace {

/// By which the squared distance must change for one step.
constexpr double kPinchRatio = 1.1;
constexpr double kZoomIn = 1.05;
constexpr double kZoomOut = 0.95;

} // namespace

void MapFingers::add(const engine::TouchEvent& touch) {
    std::erase_if(touches_, [&](const auto& finger) {
        return finger.first == touch.id || !display_.isTouchDown(finger.first);
    });
    // `remove` may count out an unknown id and leave a position behind, so the count and the map
    // can differ; the lower one is taken.
    numTouches_ = std::min(numTouches_, static_cast<int>(touches_.size())) + 1;
    follow(touch);
    pinchReference_.reset();
}

void MapFingers::remove(engine::TouchId id) {
    numTouches_ = std::max(numTouches_ - 1, 0);
    touches_.erase(id);
    pinchReference_.reset();
}

void MapFingers::clear() {
    numTouches_ = 0;
    touches_.clear();
}

std::optional<double> MapFingers::pinchStep() {
    if (touches_.size() < 2) {
        return std::nullopt;
    }
    const engine::Vec2 span = std::next(touches_.begin())->second - touches_.begin()->second;
    const double measure = span.dot(span);
    const double reference = pinchReference_.value_or(measure);
    // These are squared distances: from 100 apart the reference is 10000, so a step needs more
    // than 11000, about 105 apart, or less than 9091, about 95.
    const bool parted = reference * kPinchRatio < measure;
    const bool closed = measure * kPinchRatio < reference;
    if (!parted && !closed) {
        pinchReference_ = reference;
        return std::nullopt;
    }
    pinchReference_ = measure;
    return parted ? kZoomIn : kZoomOut;
}

} // namespace zel
