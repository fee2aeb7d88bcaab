#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Handle.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Touch.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace zel {

/// On the global channel: the beginning of the first finger, the moves of the one in control (and
/// its cancellation), and the end of the last.
struct TouchControlEvent {
    static constexpr std::string_view name = "touchControl";

    engine::TouchEvent::Phase phase = engine::TouchEvent::Phase::Began;
    /// Nothing only when a control that was never touched is deactivated.
    std::optional<engine::Vec2> position;
    /// Nothing for the end that `deactivate` sends.
    std::optional<engine::TouchEvent> touch;
};

/// Makes one steering position of all the fingers on a group: the latest that is still down is in
/// control. It consumes the group's touches.
class ZelTouchControl {
public:
    ZelTouchControl(engine::EventChannel& events, engine::Group& group);
    ZelTouchControl(const ZelTouchControl&) = delete;
    ZelTouchControl& operator=(const ZelTouchControl&) = delete;
    ~ZelTouchControl();

    void activate();
    /// Always sends an end.
    void deactivate();

    /// When control falls back to an earlier finger, this is where that finger came down.
    const std::optional<engine::Vec2>& position() const { return position_; }
    /// Forgets the position.
    void initialize() { position_.reset(); }
    /// A finger needs none; with this a game can treat touch and tilt controls alike.
    void calibrate() {}

    /// Of all touches.
    void setFocus();
    void removeFocus();

private:
    void onTouch(const engine::TouchEvent& touch);
    void onBegan(const engine::TouchEvent& touch);
    void onOver(const engine::TouchEvent& touch);
    bool isInControl(const engine::TouchEvent& touch) const;
    void send(const engine::TouchEvent& touch);

    engine::EventChannel& events_;
    engine::Ref<engine::Group> group_;
    std::vector<engine::TouchEvent> touches_; ///< How those that are down began, oldest first.
    std::optional<engine::Vec2> position_;
    engine::Subscription listener_;
};

} // namespace zel
