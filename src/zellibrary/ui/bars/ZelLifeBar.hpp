#pragma once

#include "zellibrary/ui/Animated.hpp"
#include "zellibrary/ui/AnimatedGroup.hpp"
#include "zellibrary/ui/Insets.hpp"
#include "zellibrary/ui/images/MaskedFill.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zel {

inline constexpr std::string_view kLifeBarAnimationMove = "kLifeBarAnimationMove";

/// Shows a value as layers of fill behind one mask. Each layer stands for `barValue` units and
/// slides in over the one before, so three layers show three lives. A change moves the layers one
/// after another. `LabeledLifeBar` adds a counting label.
class ZelLifeBar : public AnimatedGroup {
public:
    static constexpr std::string_view kDefaultMask = "assets/General/mask_life_bar";

    /// Brings a layer, counted from 1, to a fraction of its way, and then calls `onComplete` unless
    /// that is empty. Tweens belong in the bar's slots, where `pause` and `stop` reach them.
    using Animation = std::function<void(ZelLifeBar& bar, int layer, double fraction,
                                         Animated animated, std::function<void()> onComplete)>;

    struct Options {
        ImageDescriptor backgroundImage;
        ImageDescriptor foregroundImage;
        /// The lowest layer first. Without any, no value shows.
        std::vector<ImageDescriptor> fillImages;
        engine::ReferencePoint fillReferencePoint = engine::ReferencePoint::Center;
        /// Absent: `kDefaultMask`.
        std::optional<std::string> mask;
        double initialValue = 0;
        /// Units to a layer. With 0, every value shows an empty bar.
        double barValue = 0;
        /// Only for a label.
        double totalValue = 0;
        double x = 0;
        double y = 0;
        /// `left` and `top` shift an empty layer; `right` and `bottom` hold a full one back.
        Insets fillInset;
        engine::Vec2 fillOffset;
        /// In units a millisecond. With 0, every layer takes 200 ms.
        double speed = 1;
        /// The signs give the direction in which the layers move while the bar fills.
        engine::Vec2 orientation{1, 0};
        std::variant<std::string_view, Animation> animation = kLifeBarAnimationMove;
        engine::Easing transition = engine::easing::linear;
    };

    /// Throws for an animation name that does not exist.
    ZelLifeBar(UiContext& ui, const Options& options);

    double value() const { return value_; }
    double barValue() const { return barValue_; }
    double totalValue() const { return totalValue_; }
    double speed() const { return speed_; }
    const std::vector<DisplayObject*>& fillImages() const { return fill_.images(); }
    /// Where a layer stands, from empty to full.
    const Track& track() const { return track_; }

    /// Ends a change that is under way, also a paused one, and starts from where the layers stand.
    virtual void setValue(double value, Animated animated = Animated::No);
    virtual void pause() { pauseAllTransitions(); }
    virtual void resume() { resumeAllTransitions(); }
    /// Leaves the layers where they are.
    virtual void stop();

protected:
    /// What a move takes when the speed is 0.
    static constexpr Milliseconds kTimeWithoutSpeed{200};

private:
    /// The topmost layer that shows, and how much of it.
    struct Level {
        int layer = 1;
        double fraction = 0;
    };

    static Animation animationOf(const Options& options);

    int layerCount() const { return static_cast<int>(fillImages().size()); }
    Level levelOf(double value) const;
    /// Moves `layer` and then each further one on the way to the level's.
    void runChain(int layer, Level level, Animated animated);
    void moveLayer(int layer, double fraction, Animated animated, std::function<void()> onComplete);

    Animation animation_;
    double barValue_;
    double totalValue_;
    double speed_;
    engine::Easing transition_;
    MaskedFill& fill_;
    Track track_;
    double value_ = 0;
    /// Renewed to end a chain, which silences what an animation of the owner's reports too late.
    std::optional<engine::Lifetime> chain_;
};

} // namespace zel
