#pragma once

#include "engine/core/Handle.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Touch.hpp"

#include <functional>
#include <map>
#include <optional>
#include <string_view>

namespace zel {

inline constexpr std::string_view kGestureEvent = "gesture";
inline constexpr std::string_view kGestureTap = "kTap";
inline constexpr std::string_view kGestureSwipeLeft = "kSwipeLeft";
inline constexpr std::string_view kGestureSwipeUpperLeft = "kSwipeUpperLeft";
inline constexpr std::string_view kGestureSwipeUpperRight = "kSwipeUpperRight";
inline constexpr std::string_view kGestureSwipeBottomLeft = "kSwipeBottomLeft";
inline constexpr std::string_view kGestureSwipeBottomRight = "kSwipeBottomRight";
inline constexpr std::string_view kGestureSwipeRight = "kSwipeRight";
inline constexpr std::string_view kGestureSwipeDown = "kSwipeDown";
inline constexpr std::string_view kGestureSwipeUp = "kSwipeUp";

/// Recognises a tap, or a swipe in one of eight directions, made by any number of fingers
/// together. A swipe is reported as soon as all of them have gone far enough the same way.
///
/// `parentGroup` takes the focus of all touches when one begins, and gives it back only when a
/// finger lifts during a recognition. So it still holds it after a swipe, until `stop`.
class ZelGestureRecognizer {
public:
    /// May stop or destroy the recogniser.
    using Callback = std::function<void(std::string_view gesture, int fingers)>;

    /// Listens on `parentGroup`. A recognition begins within the whole width and height of `group`
    /// to either side of that group's origin.
    ZelGestureRecognizer(engine::Group& parentGroup, engine::Group& group, Callback callback = {});
    ZelGestureRecognizer(const ZelGestureRecognizer&) = delete;
    ZelGestureRecognizer& operator=(const ZelGestureRecognizer&) = delete;
    ~ZelGestureRecognizer();

    /// Switches multi-touch on.
    void start();
    void stop(bool keepMultitouch = false);
    bool isRecognizing() const { return !touches_.empty(); }

private:
    void touchEventListener(const engine::TouchEvent& touch);
    bool isInArea(engine::Vec2 point) const;
    void analiseGestures();
    void resetRecognitionIfNeeded();
    void releaseFocus();

    engine::Display& display_;
    engine::Ref<engine::Group> parentGroup_;
    engine::Ref<engine::Group> group_;
    Callback callback_;
    /// What the latest event of each finger amounts to.
    std::map<engine::TouchId, std::optional<std::string_view>> touches_;
    engine::Subscription listener_;
};

} // namespace zel
