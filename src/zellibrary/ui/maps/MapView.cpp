/*
 * Moves and scales the content behind a fixed window and keeps the bars in step. Drags, slider
 * touches, glides and focus moves end in `moveContent`, which asks `mayMove`, limits the delta to
 * the room left and passes it to `shift`; `zoom` scales directly and then corrects the borders
 * through `shift`, without asking. Touches reach a subclass's `onWindowTouch`, which can call
 * `beginTouch`, `drag`, `pinch` and `endTouch`. The inertia handle sits in the shared
 * `MapCommons`, so starting or stopping a glide affects other views of the same kind. A focus move
 * suspends the controls, and `stopFocusMove` restores them.
 */
#include "zellibrary/ui/maps/MapView.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <utility>

namespace zel {
namespace {

using engine::Bounds;
using engine::FrameEvent;
using engine::Group;
using engine::TouchEvent;
using engine::Vec2;

constexpr double kInertiaDecay = 0.9;  ///< Per frame.
constexpr double kRestingSpeed = 0.01; ///< Units per millisecond.
constexpr int kFocusSteps = 25;
constexpr std::string_view kAddMapScrolling = "addMapScrolling";

/// Removes an object when it is cancelled, and so when the object that keeps it is removed.
class Remover : public engine::Activity {
public:
    explicit Remover(engine::DisplayObject& object) : object_(object) {}

private:
    void onCancel() override { object_.remove(); }

    engine::Ref<> object_;
};

bool hasExtent(const Bounds& box) {
    return box.width() > 0 && box.height() > 0;
}

/// As much of `delta` as the room ahead allows. Room of the wrong sign pulls back to the border.
double limited(double delta, double roomForwards, double roomBackwards) {
    // An axis that was not asked to move stays put, even if its border is off. Otherwise, with 50
    // of room ahead, a delta of 80 becomes 50; with the edge already 20 inside the window, the
    // room is -20 and a delta of 5 becomes -20.
    if (delta == 0) {
        return 0;
    }
    return delta > 0 ? std::min(delta, roomForwards) : std::max(delta, roomBackwards);
}

} // namespace

MapView::MapView(UiContext& ui, MapCommons& commons, Group& content, const Layout& layout)
    : Group(ui.display), ui_(ui), commons_(commons), borders_(layout.scrollBorders),
      maxScale_(layout.maxScale), content_(content),
      container_(layout.maskParams ? add<Group>() : *this),
      hitArea_(container_.add<engine::Rect>(borders_)),
      bars_(add<MapBars>(borders_, layout.barStyle)), fingers_(ui.display) {
    // The checks and the building of the parts come before `takeIn`, so that a failure leaves the
    // content in its old group.
    if (!hasExtent(mapBounds())) {
        fail(commons.module, kAddMapScrolling, "the content needs a width and a height above 0");
    }
    if (!hasExtent(borders_)) {
        fail(commons.module, kAddMapScrolling, "the window needs a width and a height above 0");
    }
    if (const auto& mask = layout.maskParams) {
        container_.setMask({{.file = mask->maskFile, .position = {mask->centerX, mask->centerY}}});
    }
    hitArea_->setVisible(false);
    hitArea_->setTouchable(true);
    bars_.fit(mapBounds());
    takeIn(content);
    enableMapControl();
}

Group& MapView::parentFor(const MapCommons& kind, const Group& content) {
    if (content.parent() == nullptr) {
        fail(kind.module, kAddMapScrolling, "the content must be inside a group");
    }
    return *content.parent();
}

void MapView::takeIn(Group& content) {
    constexpr int kAboveHitArea = 2;
    // Without a mask the container is the view itself, so this slot also keeps the content below
    // the bars.
    container_.insert(kAboveHitArea, content);
    content.setReferencePoint(engine::ReferencePoint::Center);
    contentWatch_ = std::make_shared<Remover>(*this);
    // The content now holds the watch, so its removal cancels the `Remover`, which removes the
    // view.
    content.keep(engine::Handle(contentWatch_));
}

void MapView::onRemoved() {
    focusMove_.steps.cancel();
}

void MapView::halt() {
    focusMove_.steps.cancel();
    commons_.inertia.cancel();
}

Bounds MapView::mapBounds() const {
    return content_.toParent().apply(content_.localBounds().value_or(Bounds{}));
}

void MapView::moveContent(Vec2 delta) {
    if (!mayMove(delta) || delta == Vec2{}) {
        return;
    }
    const Bounds map = mapBounds();
    shift({limited(delta.x, borders_.left - map.left, borders_.right - map.right),
           limited(delta.y, borders_.top - map.top, borders_.bottom - map.bottom)});
}

void MapView::shift(Vec2 delta) {
    if (const Bounds map = mapBounds(); hasExtent(map)) {
        content_.translate(delta);
        offset_ += delta;
        bars_.moveSliders(delta, map.size());
        onSlidersMoved();
    }
}

double MapView::fillScale() const {
    const Bounds map = mapBounds();
    // Content of 600 by 400 behind a window of 300 by 300 gives max(0.5, 0.75) = 0.75, as the
    // tighter axis decides. The factor is relative to the current size, so 1 means that it just
    // covers.
    return std::max(borders_.width() / map.width(), borders_.height() / map.height());
}

void MapView::zoom(double factor) {
    if (!hasExtent(mapBounds())) {
        return;
    }
    // Remembers which point of the content lies at the window's centre, to bring it back there
    // after scaling. That correction bypasses `shift` and so stays out of `offset_`.
    const Vec2 pivot = content_.toParent().unapply(borders_.center()).value_or(Vec2{});
    if (factor > 1 && maxScale_ && content_.xScale() * factor >= *maxScale_) {
        content_.setScale(*maxScale_);
    } else {
        // Once the content just covers the window, `fillScale` is 1, so a factor of 0.95 changes
        // nothing.
        const double step = factor > 1 ? factor : std::max(factor, fillScale());
        content_.setXScale(content_.xScale() * step);
        content_.setYScale(content_.yScale() * step);
    }
    content_.translate(borders_.center() - content_.toParent().apply(pivot));
    clampToBorders();
    bars_.fit(mapBounds());
    onSlidersMoved();
}

void MapView::clampToBorders() {
    const Bounds map = mapBounds();
    // For a window from 0 to 300 and a map from 20 to 400, the shift is -20 + 0.
    shift({std::min(borders_.left - map.left, 0.0) + std::max(borders_.right - map.right, 0.0),
           std::min(borders_.top - map.top, 0.0) + std::max(borders_.bottom - map.bottom, 0.0)});
}

void MapView::startInertia(Vec2 velocity) {
    if (!mayStartInertia()) {
        return;
    }
    auto glide = [this, velocity, last = std::optional<Milliseconds>()](FrameEvent frame) mutable {
        // The first frame merely sets the clock, as there is no elapsed time yet. A throw at 1
        // unit per millisecond falls below the resting speed after 44 moves, however long the
        // frames last.
        if (const auto before = std::exchange(last, frame.time)) {
            moveContent(velocity * (frame.time - *before).count());
            velocity = velocity * kInertiaDecay;
            if (std::abs(velocity.x) < kRestingSpeed && std::abs(velocity.y) < kRestingSpeed) {
                stopInertia();
            }
        }
    };
    // Cancels directly instead of through `stopInertia`, so `mayStopInertia` has no say when a new
    // glide replaces the old.
    commons_.inertia.cancel();
    commons_.inertia = ui_.events.listen<FrameEvent>(glide).release();
    keep(commons_.inertia);
}

void MapView::stopInertia() {
    if (mayStopInertia()) {
        commons_.inertia.cancel();
    }
}

void MapView::focusOnPoint(Vec2 point) {
    // A point 250 to the right of the centre gives a step of -10 for 25 frames.
    const Vec2 step = (borders_.center() - contentToLocal(point)) / kFocusSteps;
    // Must precede the reading of the controls: a running move has them disabled, and the new one
    // would otherwise restore that state.
    stopFocusMove();
    focusMove_ = {.steps = ui_.events.listen<FrameEvent>([this, step] { stepFocusMove(step); }),
                  .stepsLeft = kFocusSteps,
                  .hadMapControl = mapControl(),
                  .hadBarControl = barControl()};
}

void MapView::focusOnItem(const engine::DisplayObject& item) {
    focusOnPoint(content_.localToContent(item.position()));
}

void MapView::stepFocusMove(Vec2 step) {
    disableMapControl();
    disableBarControl();
    // Counted whether or not `mayMove` then allows the step, so a refused one is lost, not
    // repeated.
    --focusMove_.stepsLeft;
    moveContent(step);
    if (focusMove_.stepsLeft == 0) {
        stopFocusMove();
    }
}

void MapView::stopFocusMove() {
    if (!isFocusMoving()) {
        return;
    }
    focusMove_.steps.cancel();
    if (focusMove_.hadBarControl) {
        enableBarControl();
    }
    if (focusMove_.hadMapControl) {
        enableMapControl();
    }
}

void MapView::enableMapControl() {
    if (hitArea_ && !mapControl()) {
        windowTouches_ = hitArea_->listen<TouchEvent>(
            [this](const TouchEvent& touch) { return onWindowTouch(touch); });
    }
}

void MapView::disableMapControl() {
    windowTouches_.cancel();
    forgetTouches();
}

void MapView::enableBarControl() {
    if (!isRemoved() && !barControl()) {
        bottomSliderTouches_ = bars_.bottom().slider->listen<TouchEvent>(
            [this](const TouchEvent& touch) { return bottomSliderControl(touch); });
        sideSliderTouches_ = bars_.side().slider->listen<TouchEvent>(
            [this](const TouchEvent& touch) { return sideSliderControl(touch); });
    }
}

void MapView::disableBarControl() {
    if (barControl()) {
        bottomSliderTouches_.cancel();
        sideSliderTouches_.cancel();
        display().releaseFocus(*bars_.bottom().slider);
        display().releaseFocus(*bars_.side().slider);
    }
}

bool MapView::bottomSliderControl(const TouchEvent& touch) {
    return controlSlider(*bars_.bottom().slider, {1, 0}, touch);
}

bool MapView::sideSliderControl(const TouchEvent& touch) {
    return controlSlider(*bars_.side().slider, {0, 1}, touch);
}

bool MapView::controlSlider(engine::Rect& slider, Vec2 axis, const TouchEvent& touch) {
    if (touch.phase == TouchEvent::Phase::Began) {
        lastPosition_ = touch.position;
        display().setFocus(slider);
    } else if (touch.phase == TouchEvent::Phase::Moved) {
        // The slider shows the content in miniature: with a proportion of 0.25, a finger that
        // travels 10 to the right moves the content 40 to the left.
        moveContent(axis * (-travelOf(touch).dot(axis) / bars_.proportion().dot(axis)));
    } else {
        lastPosition_.reset();
        display().releaseFocus(slider);
    }
    return true;
}

Vec2 MapView::travelOf(const TouchEvent& touch) {
    // Without a last position the travel is 0. `endTouch` resets it, so that a finger left on the
    // window does not make the content jump by the distance between the two.
    return touch.position - std::exchange(lastPosition_, touch.position).value_or(touch.position);
}

void MapView::beginTouch(const TouchEvent& touch) {
    lastPosition_ = touch.position;
    touchStart_ = touch.time;
    fingers_.add(touch);
    if (hitArea_) {
        display().setFocus(*hitArea_);
    }
    stopInertia();
}

void MapView::drag(const TouchEvent& touch) {
    // A second finger is to be measured against where this one is then, not where it began.
    if (tracks(touch)) {
        fingers_.follow(touch);
    }
    stopInertia();
    moveContent(travelOf(touch));
}

void MapView::pinch(const TouchEvent& touch) {
    fingers_.follow(touch);
    if (const auto factor = fingers_.pinchStep()) {
        zoom(*factor);
    }
}

void MapView::endTouch(const TouchEvent& touch) {
    const Milliseconds elapsed = touch.time - touchStart_;
    // The finger is still counted here, so 1 means the last. 200 units in 100 ms throw at 2 units
    // per millisecond; an elapsed time of 0 would divide by zero.
    if (numTouches() == 1 && touch.phase == TouchEvent::Phase::Ended && elapsed > 0ms) {
        startInertia((touch.position - touch.start) / elapsed.count());
    }
    fingers_.remove(touch.id);
    lastPosition_.reset();
    if (numTouches() == 0) {
        forgetTouches();
    }
}

void MapView::forgetTouches() {
    fingers_.clear();
    if (hitArea_) {
        display().releaseFocus(*hitArea_);
    }
}

} // namespace zel
