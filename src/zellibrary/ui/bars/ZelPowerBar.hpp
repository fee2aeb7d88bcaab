#pragma once

#include "zellibrary/ui/AnimatedGroup.hpp"
#include "zellibrary/ui/images/MaskedFill.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace zel {

class ZelPowerBar;

/// On the global channel.
struct PowerBarEvent {
    static constexpr std::string_view name = "powerBar";
    enum class Phase { Start, Pause, Resume, Stop };

    ZelPowerBar& target;
    Phase phase;
    double value;
};

/// A power meter: a marker runs back and forth along a bar until it is stopped, and its place is a
/// value from 0 to 100. One run from end to end is a leg.
class ZelPowerBar : public AnimatedGroup {
public:
    static constexpr double kFullValue = 100;

    struct Options {
        /// Both are required.
        ImageDescriptor backgroundImage;
        ImageDescriptor markerImage;
        /// The first two shift the end of value 0 right and down, the others that of value 100 left
        /// and up.
        double markerInsetLeft = 0;
        double markerInsetTop = 0;
        double markerInsetRight = 0;
        double markerInsetBottom = 0;
        /// In units a millisecond.
        double speed = 0.25;
        /// The legs of a full bounce.
        int animationTimes = 10;
        /// The signs give the direction from 0 to 100.
        engine::Vec2 orientation{0, 1};
    };

    /// The marker stands at 0. Throws unless the speed is above 0.
    ZelPowerBar(UiContext& ui, const Options& options);

    DisplayObject& marker() const { return marker_; }
    /// A marker beyond an end reads as that end. 0 on a bar whose ends coincide.
    double getValue() const;
    engine::Vec2 getMarkerPositionForValue(double value) const;
    /// Both move the marker at once, and announce nothing.
    void setValue(double value) { marker_.setPosition(getMarkerPositionForValue(value)); }
    void reset() { setValue(0); }

    /// Bounces, towards 100 first, and stops after the last leg or when `stopPoint` legs are left;
    /// in that case it first moves to `stopValue`, if there is one. Stop a running bounce before
    /// starting another.
    void start(std::optional<int> stopPoint = {}, std::optional<double> stopValue = {});
    /// Runs `legs` legs and settles on `value`. More legs than a full bounce make a full bounce.
    void startWithValue(double value, int legs = 0) { start(animationTimes_ - legs, value); }
    /// The marker stays where it is.
    void stop();
    void pause();
    void resume();

    /// Moves the marker at the bar's speed.
    void animateMarker(engine::Vec2 place, std::function<void()> onComplete = {});

private:
    struct Bounce {
        int legsLeft = 0;
        bool isRising = true;
        std::optional<int> stopPoint;
        std::optional<double> stopValue;
    };

    void runLeg(Bounce bounce);
    void announce(PowerBarEvent::Phase phase);

    engine::EventChannel& events_;
    double speed_;
    int animationTimes_;
    Track track_;
    DisplayObject& marker_;
};

} // namespace zel
