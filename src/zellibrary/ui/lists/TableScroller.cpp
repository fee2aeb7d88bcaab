/*
 * Drives the offset of a table view through three motions that replace each other in `motion_`:
 * sampling the speed under a finger, gliding on after it lifts, and a tween to a target. None of
 * them moves the rows directly; each new offset goes through `onScroll_`, and the current one is
 * read back from the pool. A glide that runs past an end hands over to the tween.
 */
#include "zellibrary/ui/lists/TableScroller.hpp"

#include "engine/core/Events.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/lists/RowPool.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zel {
namespace {

using engine::FrameEvent;

/// What is left of the velocity after a frame.
constexpr double kFriction = 0.9;
// A velocity of 1 falls below this after 44 frames of friction.
constexpr double kLeastVelocity = 0.01;
constexpr Milliseconds kSpringTime{400};

} // namespace

TableScroller::TableScroller(UiContext& ui, RowPool& rows, const Measures& measures,
                             std::function<void(double)> onScroll)
    : ui_(ui), rows_(rows), measures_(measures), onScroll_(std::move(onScroll)) {}

double TableScroller::offset() const {
    return rows_.y();
}

// Drops the old sample, or the pause between two touches would count as slow movement. It also
// ends a glide or tween under way.
void TableScroller::grab() {
    velocity_ = 0;
    lastSample_.reset();
    motion_ = ui_.events.listen<FrameEvent>(
        [this](const FrameEvent& frame) { trackVelocity(frame.time); });
}

void TableScroller::dragBy(double movement) {
    const bool isResisted = (rows_.showsFirst() && offset() > measures_.top) ||
                            (rows_.showsLast() && offset() < measures_.bottom);
    onScroll_(offset() + (isResisted ? movement / 2 : movement));
}

// `time` has to come from the same clock as the frame times, since the first frame of the glide
// measures its elapsed time from here.
void TableScroller::release(Milliseconds time) {
    inertiaClock_ = time;
    motion_ =
        ui_.events.listen<FrameEvent>([this](const FrameEvent& frame) { scrollList(frame.time); });
}

void TableScroller::scrollTo(double offset, Milliseconds time) {
    const double from = this->offset();
    // `lowestOffset` is never above 0, as `std::clamp` requires of its lower bound.
    const double to = std::clamp(offset, lowestOffset(), 0.0);
    velocity_ = 0;
    motion_ = ui_.transitions.animate(
        rows_, [this, from, to](double progress) { onScroll_(std::lerp(from, to, progress)); },
        {.time = time, .easing = engine::easing::outQuad});
}

void TableScroller::stop() {
    velocity_ = 0;
    motion_.cancel();
}

void TableScroller::trackVelocity(Milliseconds now) {
    // The first frame only takes a sample, so a touch that ends before the second leaves the
    // velocity at 0. A move of 12 in 16 ms gives 0.75.
    if (lastSample_ && now > lastSample_->time) {
        velocity_ = (offset() - lastSample_->offset) / (now - lastSample_->time).count();
    }
    lastSample_ = {now, offset()};
}

void TableScroller::scrollList(Milliseconds now) {
    // Even the last frame goes on from here, so a list let go at a standstill beyond its end still
    // springs back.
    if (std::abs(velocity_) < kLeastVelocity) {
        stop();
    }
    const Milliseconds elapsed = now - std::exchange(inertiaClock_, now);
    velocity_ *= kFriction;
    onScroll_(std::floor(offset() + velocity_ * elapsed.count()));
    if (const auto rest = restOffset()) {
        scrollTo(*rest, kSpringTime);
    }
}

std::optional<double> TableScroller::restOffset() const {
    if (rows_.showsFirst() && offset() > 0) {
        return 0;
    }
    // A list that scrolls at all may come to rest up to half a row past its end.
    const double overhang = measures_.contentSize - measures_.viewSize;
    // With a content of 1000, a view of 400 and rows of 60 the limit is -630: the list may rest at
    // -620, but from -640 it returns to -600. A list shorter than its view returns to 0 from any
    // negative offset.
    const double limit = overhang > 0 ? -overhang - measures_.rowSize / 2 : 0;
    if (rows_.showsLast() && offset() < limit) {
        return lowestOffset();
    }
    return std::nullopt;
}

double TableScroller::lowestOffset() const {
    return std::min(std::ceil(measures_.viewSize - measures_.contentSize), 0.0);
}

} // namespace zel
