/*
 * Narrows the touches of a group down to the events of one control. Between activate and
 * deactivate, onTouch keeps the fingers that are down in touches_, whose last element is in
 * control, and position_ follows that finger. A later finger takes control silently, and its moves
 * are sent from then on.
 */
#include "zellibrary/input/ZelTouchControl.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/display/Display.hpp"

namespace zel {

using engine::TouchEvent;
using Phase = TouchEvent::Phase;

ZelTouchControl::ZelTouchControl(engine::EventChannel& events, engine::Group& group)
    : events_(events), group_(group) {}

ZelTouchControl::~ZelTouchControl() {
    // Gives the focus back only while a finger is down, and sends no end.
    if (!touches_.empty()) {
        removeFocus();
    }
}

void ZelTouchControl::activate() {
    if (group_ && !listener_.isActive()) {
        listener_ = group_->listen<TouchEvent>([this](const TouchEvent& touch) {
            onTouch(touch);
            return true;
        });
    }
}

void ZelTouchControl::deactivate() {
    listener_.cancel();
    removeFocus();
    // Cleared before the dispatch, so a listener finds no finger down.
    touches_.clear();
    events_.dispatch(TouchControlEvent{.phase = Phase::Ended, .position = position_});
}

void ZelTouchControl::setFocus() {
    if (group_) {
        group_->display().setFocus(*group_);
    }
}

void ZelTouchControl::removeFocus() {
    if (group_) {
        group_->display().releaseFocus(*group_);
    }
}

// Sending comes last on every path, since a listener may deactivate or destroy the control.
void ZelTouchControl::onTouch(const TouchEvent& touch) {
    if (touch.phase == Phase::Began) {
        onBegan(touch);
    } else if (touch.isOver()) {
        onOver(touch);
    } else if (isInControl(touch)) {
        position_ = touch.position;
        send(touch);
    }
}

void ZelTouchControl::onBegan(const TouchEvent& touch) {
    touches_.push_back(touch);
    position_ = touch.position;
    if (touches_.size() == 1) {
        setFocus();
        send(touch);
    }
}

void ZelTouchControl::onOver(const TouchEvent& touch) {
    // Read before the erasure, which can put another finger last.
    const bool wasInControl = isInControl(touch);
    std::erase_if(touches_, [&](const TouchEvent& down) { return down.id == touch.id; });
    // With fingers 1 and 2 down, the end of 2 is not sent but moves position_ back to where 1
    // began; the end of 1 then empties the list and is sent.
    const bool isSent = touch.phase == Phase::Ended ? touches_.empty() : wasInControl;
    if (isSent || wasInControl) {
        position_ = touches_.empty() ? touch.position : touches_.back().position;
    }
    if (touches_.empty()) {
        removeFocus();
    }
    if (isSent) {
        send(touch);
    }
}

bool ZelTouchControl::isInControl(const TouchEvent& touch) const {
    return !touches_.empty() && touches_.back().id == touch.id;
}

void ZelTouchControl::send(const TouchEvent& touch) {
    events_.dispatch(TouchControlEvent{touch.phase, touch.position, touch});
}

} // namespace zel
