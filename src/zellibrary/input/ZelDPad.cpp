#include "zellibrary/input/ZelDPad.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"
#include "zellibrary/core/ZelMath.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"

#include <array>

namespace zel {
namespace {

using engine::Bounds;
using engine::TouchEvent;
using engine::Vec2;

constexpr std::string_view kHoldDelayTimer = "holdDelayTimerID";
constexpr std::string_view kHoldRefreshTimer = "holdRefreshTimerID";
constexpr Vec2 kDefaultPlace{-160, 75}; ///< From the centre of the screen.
constexpr double kTouchAreaAlpha = 0.01;

struct Triangle {
    std::string_view direction;
    Vec2 from;
    Vec2 to;
};

ImageDescriptor frameOf(const ZelDPad::ButtonOptions& button, const std::string& name) {
    return {.name = name, .imageSheet = button.imageSheet, .sheetInfo = button.sheetInfo};
}

} // namespace

ZelDPad::Button::Button(engine::Display& display, const ZelUtil& art, const ButtonOptions& options)
    : Group(display),
      defaultImage_(addImage(art, *this, frameOf(options, options.defaultImageName))),
      overImage_(addImage(art, *this, frameOf(options, options.overImageName))) {
    setPressed(false);
    setReferencePoint(options.referencePoint);
    setPosition({options.xButtonOffset, options.yButtonOffset});
}

void ZelDPad::Button::setPressed(bool pressed) {
    pressed_ = pressed;
    defaultImage_.setAlpha(pressed ? 0 : 1);
    overImage_.setAlpha(pressed ? 1 : 0);
}

ZelDPad::ZelDPad(UiContext& ui, const Options& options)
    : Group(ui.display), ui_(ui), holdDelayTime_(options.holdDelayTime),
      holdRefreshTime_(options.holdRefreshTime), timers_(ui.timers) {
    newImage(ui.art, *this, options.buttons.center);
    addButton(kDPadLeft, options.buttons.left);
    addButton(kDPadUp, options.buttons.up);
    addButton(kDPadRight, options.buttons.right);
    addButton(kDPadDown, options.buttons.down);

    const Vec2 usual = ui.screen.center() + kDefaultPlace;
    setReferencePoint(options.referencePoint);
    setPosition({options.x.value_or(usual.x), options.y.value_or(usual.y)});

    addTouchArea(options.padding);
    on<TouchEvent>([this](const TouchEvent& touch) {
        onButtonTouch(touch);
        return true;
    });
}

void ZelDPad::addButton(std::string_view direction, const ButtonOptions& options) {
    auto& added = add<Button>(ui_.art, options);
    added.setId(options.id.value_or(std::string(direction)));
    buttons_[direction] = &added;
}

void ZelDPad::addTouchArea(double padding) {
    const Bounds area = Bounds::fromCenter({}, ownSize()).inflated(padding);
    add<engine::Rect>(area).setAlpha(kTouchAreaAlpha);
}

engine::Size ZelDPad::ownSize() const {
    return localBounds().value_or(Bounds{}).size();
}

std::optional<std::string> ZelDPad::pressedButton() const {
    return pressed_ != nullptr ? std::optional(pressed_->id()) : std::nullopt;
}

ZelDPad::Button* ZelDPad::buttonAt(Vec2 point) const {
    const Vec2 local = contentToLocal(point);
    const ObjectRect area{Bounds::fromCenter({}, ownSize())};
    const std::array<Triangle, 4> triangles{{{kDPadUp, area.v1(), area.v2()},
                                             {kDPadRight, area.v2(), area.v3()},
                                             {kDPadDown, area.v4(), area.v3()},
                                             {kDPadLeft, area.v1(), area.v4()}}};
    for (const Triangle& triangle : triangles) {
        if (pPointInTriangle(local, {}, triangle.from, triangle.to)) {
            return &button(triangle.direction);
        }
    }
    return nullptr;
}

void ZelDPad::pressButton(Button* button) {
    releaseAllButtons();
    if (button != nullptr && !isRemoved()) {
        button->setPressed(true);
        pressed_ = button;
        resetHoldDelay();
    }
}

void ZelDPad::releaseAllButtons() {
    pressed_ = nullptr;
    for (const auto& entry : buttons_) {
        entry.second->setPressed(false);
    }
    stopHoldDelay();
    stopHoldRefresh();
}

void ZelDPad::onButtonTouch(const TouchEvent& touch) {
    if (touch.phase == TouchEvent::Phase::Began) {
        display().setFocus(*this, touch.id);
        pressButton(buttonAt(touch.position));
        ui_.events.dispatch(DPadEvent{DPadEvent::Phase::Pressed, this, pressedButton()});
    } else {
        slideTo(touch.isOver() ? nullptr : buttonAt(touch.position));
    }
}

void ZelDPad::slideTo(Button* button) {
    if (button != nullptr && button == pressed_) {
        postIfPressed(DPadEvent::Phase::Moved);
        return;
    }
    postIfPressed(DPadEvent::Phase::Released);
    pressButton(button);
    postIfPressed(DPadEvent::Phase::Pressed);
}

void ZelDPad::postIfPressed(DPadEvent::Phase phase) {
    if (pressed_ != nullptr) {
        ui_.events.dispatch(DPadEvent{phase, this, pressed_->id()});
    }
}

void ZelDPad::startHoldDelay() {
    if (holdDelayTime_) {
        timers_.startTimer(kHoldDelayTimer, *holdDelayTime_, [this] { startHoldRefresh(); });
    }
}

void ZelDPad::stopHoldDelay() {
    timers_.stopTimer(kHoldDelayTimer);
}

void ZelDPad::resetHoldDelay() {
    stopHoldDelay();
    startHoldDelay();
}

void ZelDPad::startHoldRefresh() {
    timers_.startTimer(
        kHoldRefreshTimer, holdRefreshTime_, [this] { refresh(); }, kForever);
}

void ZelDPad::stopHoldRefresh() {
    timers_.stopTimer(kHoldRefreshTimer);
}

void ZelDPad::refresh() {
    if (pressed_ != nullptr) {
        ui_.events.dispatch(DPadEvent{DPadEvent::Phase::Pressed, pressed_, pressed_->id()});
    }
}

} // namespace zel
