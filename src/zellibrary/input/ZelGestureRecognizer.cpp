#include "zellibrary/input/ZelGestureRecognizer.hpp"

#include "engine/display/Display.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <utility>

namespace zel {
namespace {

using engine::TouchEvent;

constexpr double kSwipeDistance = 50;
/// Travel up to this counts as none.
constexpr double kTolerance = 10;

/// Laid out as on screen.
constexpr std::array<std::array<std::string_view, 3>, 3> kCompass{{
    {kGestureSwipeUpperLeft, kGestureSwipeUp, kGestureSwipeUpperRight},
    {kGestureSwipeLeft, kGestureTap, kGestureSwipeRight},
    {kGestureSwipeBottomLeft, kGestureSwipeDown, kGestureSwipeBottomRight},
}};

/// The compass's column or row for the travel along one axis; nothing while that is undecided.
std::optional<std::size_t> bandOf(double travel) {
    if (std::abs(travel) <= kTolerance) {
        return 1;
    }
    if (std::abs(travel) < kSwipeDistance) {
        return std::nullopt;
    }
    return travel < 0 ? 0 : 2;
}

/// Only a move can be a swipe, and only an end a tap.
std::optional<std::string_view> gestureOf(const TouchEvent& touch) {
    const auto column = bandOf(touch.position.x - touch.start.x);
    const auto row = bandOf(touch.position.y - touch.start.y);
    if (!column || !row) {
        return std::nullopt;
    }
    const std::string_view gesture = kCompass[*row][*column];
    return (gesture == kGestureTap) == touch.isOver() ? std::optional(gesture) : std::nullopt;
}

} // namespace

ZelGestureRecognizer::ZelGestureRecognizer(engine::Group& parentGroup, engine::Group& group,
                                           Callback callback)
    : display_(parentGroup.display()), parentGroup_(parentGroup), group_(group),
      callback_(std::move(callback)) {}

ZelGestureRecognizer::~ZelGestureRecognizer() {
    stop(true);
}

void ZelGestureRecognizer::start() {
    display_.setMultitouch(true);
    touches_.clear();
    if (parentGroup_) {
        listener_ = parentGroup_->listen<TouchEvent>([this](const TouchEvent& touch) {
            touchEventListener(touch);
            return true;
        });
    }
}

void ZelGestureRecognizer::stop(bool keepMultitouch) {
    if (listener_.isActive()) {
        listener_.cancel();
        releaseFocus();
    }
    touches_.clear();
    if (!keepMultitouch) {
        display_.setMultitouch(false);
    }
}

void ZelGestureRecognizer::releaseFocus() {
    if (parentGroup_) {
        display_.releaseFocus(*parentGroup_);
    }
}

void ZelGestureRecognizer::touchEventListener(const TouchEvent& touch) {
    if (touch.phase == TouchEvent::Phase::Began) {
        // The last finger may have lifted unheard, beside the group, once the focus was given back.
        touches_.erase(touch.id);
        resetRecognitionIfNeeded();
        if (isInArea(touch.position)) {
            touches_[touch.id] = std::nullopt;
        }
        display_.setFocus(*parentGroup_);
    } else if (isRecognizing()) {
        touches_[touch.id] = gestureOf(touch);
        if (touch.isOver()) {
            releaseFocus();
        }
        analiseGestures();
    }
}

bool ZelGestureRecognizer::isInArea(engine::Vec2 point) const {
    if (!group_) {
        return false;
    }
    const engine::Vec2 local = group_->contentToLocal(point);
    return std::abs(local.x) < group_->width() && std::abs(local.y) < group_->height();
}

void ZelGestureRecognizer::analiseGestures() {
    const auto gesture = touches_.begin()->second;
    const auto agrees = [&](const auto& finger) { return finger.second == gesture; };
    if (!gesture || !std::ranges::all_of(touches_, agrees)) {
        resetRecognitionIfNeeded();
        return;
    }
    const auto fingers = static_cast<int>(std::exchange(touches_, {}).size());
    if (const Callback callback = callback_) {
        callback(*gesture, fingers);
    }
}

void ZelGestureRecognizer::resetRecognitionIfNeeded() {
    const auto isDown = [this](const auto& finger) { return display_.isTouchDown(finger.first); };
    if (std::ranges::none_of(touches_, isDown)) {
        touches_.clear();
    }
}

} // namespace zel
