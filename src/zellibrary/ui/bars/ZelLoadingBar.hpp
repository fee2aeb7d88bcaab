#pragma once

#include "zellibrary/ui/Animated.hpp"
#include "zellibrary/ui/AnimatedGroup.hpp"
#include "zellibrary/ui/images/MaskedFill.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zel {

/// The fill slides in from one side.
inline constexpr std::string_view kLoadingBarAnimationMove = "kLoadingBarAnimationMove";
/// The fill grows from its reference point.
inline constexpr std::string_view kLoadingBarAnimationScale = "kLoadingBarAnimationScale";

/// Shows where a value lies in a range, as fill images behind a mask that each move at their own
/// speed. A change does not end one that is under way: call `stop` first for that.
class ZelLoadingBar : public AnimatedGroup {
public:
    static constexpr std::string_view kDefaultMask = "assets/General/mask_loading_bar";

    /// Places every fill image for a fraction. Tweens belong in the bar's slots.
    using Animation = std::function<void(ZelLoadingBar& bar, double fraction, Animated animated)>;

    struct Fill {
        ImageDescriptor image;
        /// Multiplies the bar's. Where the product is 0, an animated change leaves the image alone.
        double speed = 0;
    };

    struct Options {
        /// No number: the bar starts empty.
        double initialValue = 0;
        /// While the two are equal, every value reads 0.
        double minValue = 0;
        double maxValue = 0;
        /// Absent: the middle of the screen's top edge.
        std::optional<double> x;
        std::optional<double> y;
        double fillOffsetX = 0;
        double fillOffsetY = 0;
        /// An empty fill stands further left and up by the first two, a full one further right and
        /// down by the others.
        double fillInsetLeft = 0;
        double fillInsetTop = 0;
        double fillInsetRight = 0;
        double fillInsetBottom = 0;
        ImageDescriptor backgroundImage;
        ImageDescriptor foregroundImage;
        std::vector<Fill> fillImages;
        engine::ReferencePoint fillReferencePoint = engine::ReferencePoint::Center;
        std::string mask{kDefaultMask};
        /// In units a millisecond, or for the scale animation in whole sizes a millisecond.
        double speed = 1;
        /// The signs give the direction of filling. Along a negative one, a scaled fill shrinks.
        engine::Vec2 orientation{1, 0};
        /// A name that does not exist moves nothing.
        std::variant<std::string_view, Animation> animation = kLoadingBarAnimationMove;
        engine::Easing transition = engine::easing::linear;
    };

    ZelLoadingBar(UiContext& ui, const Options& options);

    double value() const { return value_; }
    /// From 0 for empty to 1 for full.
    double percent() const { return percent_; }
    const std::vector<DisplayObject*>& fillImages() const { return fill_.images(); }
    /// A fill's position and its scales, from empty to full.
    const Track& track() const { return track_; }
    const Track& scaleTrack() const { return scaleTrack_; }

    /// Short of the minimum the bar is empty, and past the maximum full: a fill that slid on would
    /// uncover its empty end again. `setPercent` takes any fraction. What is no number leaves the
    /// bar as it was.
    void setValue(double value, Animated animated = Animated::No);
    void setPercent(double fraction, Animated animated = Animated::No);

    void pause() { pauseAllTransitions(); }
    void resume() { resumeAllTransitions(); }
    /// Leaves the fill where it is.
    void stop() { cancelAllTransitions(); }

private:
    static Animation animationOf(const Options& options);

    void moveFill(double fraction, Animated animated);
    void scaleFill(double fraction, Animated animated);

    Animation animation_;
    double minValue_;
    double maxValue_;
    engine::Easing transition_;
    MaskedFill& fill_;
    std::vector<double> speeds_; ///< Of each image, with the bar's own multiplied in.
    Track track_;
    Track scaleTrack_;
    double value_ = 0;
    double percent_ = 0;
};

} // namespace zel
