/*
 * Turns a value into a fraction of its range and hands that to an animation, which slides or
 * scales the fill images. `setValue` limits the fraction and passes it to `setPercent`, which
 * stores it and calls the animation. Both built-in animations send every image to the same target
 * on a track fixed at construction; only the time differs, by the speeds in `speeds_`.
 */
#include "zellibrary/ui/bars/ZelLoadingBar.hpp"

#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/bars/BarFace.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zel {
namespace {

using engine::Vec2;

/// A fill is never scaled to nothing.
constexpr double kLeastScale = 0.001;

MaskedFill& addFace(const ZelUtil& art, engine::Group& bar, const ZelLoadingBar::Options& options) {
    std::vector<ImageDescriptor> images;
    images.reserve(options.fillImages.size());
    for (const auto& fill : options.fillImages) {
        images.push_back(fill.image);
    }
    return addBarFace(art, bar,
                      {.background = options.backgroundImage,
                       .fillImages = images,
                       .foreground = options.foregroundImage,
                       .mask = options.mask,
                       .fillReferencePoint = options.fillReferencePoint,
                       .fillOffset = {options.fillOffsetX, options.fillOffsetY}});
}

// For orientation {1, 0} an empty fill has the scales {0.001, 1}, and the negated direction gives
// {1, 1} for a full one. For {-1, 0} the two ends change places, so the fill shrinks.
Vec2 shrunkAlong(Vec2 direction) {
    return {direction.x > 0 ? kLeastScale : 1, direction.y > 0 ? kLeastScale : 1};
}

} // namespace

ZelLoadingBar::ZelLoadingBar(UiContext& ui, const Options& options)
    : AnimatedGroup(ui), animation_(animationOf(options)), minValue_(options.minValue),
      maxValue_(options.maxValue), transition_(options.transition),
      fill_(addFace(ui.art, *this, options)), track_{fill_.entryOffset(options.orientation) -
                                                         Vec2{options.fillInsetLeft,
                                                              options.fillInsetTop},
                                                     {options.fillInsetRight,
                                                      options.fillInsetBottom}},
      scaleTrack_{shrunkAlong(options.orientation), shrunkAlong(-options.orientation)} {
    // Must come before `setValue`: the built-in animations loop over `speeds_`, and would place no
    // image while it is empty. The order matches that of the fill images.
    for (const Fill& fill : options.fillImages) {
        speeds_.push_back(options.speed * fill.speed);
    }
    setPosition({options.x.value_or(ui.screen.centerX), options.y.value_or(ui.screen.screenTop)});
    // Built on no number, the bar stands empty rather than where its fill images were made.
    setValue(std::isnan(options.initialValue) ? options.minValue : options.initialValue);
}

// An own function is returned as it is, even an empty one, which like an unknown name leaves the
// images unmoved.
ZelLoadingBar::Animation ZelLoadingBar::animationOf(const Options& options) {
    if (const auto* own = std::get_if<Animation>(&options.animation)) {
        return *own;
    }
    const auto name = std::get<std::string_view>(options.animation);
    if (name == kLoadingBarAnimationMove) {
        return &ZelLoadingBar::moveFill;
    }
    return name == kLoadingBarAnimationScale ? &ZelLoadingBar::scaleFill : Animation();
}

void ZelLoadingBar::setValue(double value, Animated animated) {
    if (std::isnan(value)) {
        return;
    }
    // Avoids dividing by 0. This path passes no `animated`, so the bar empties without a tween.
    if (minValue_ == maxValue_) {
        value_ = 0;
        setPercent(0);
        return;
    }
    value_ = value;
    // In a range from 20 to 40, 30 gives 0.5 and 50 gives 1. `value_` keeps the 50, as only the
    // fraction is limited.
    setPercent(std::clamp((value - minValue_) / (maxValue_ - minValue_), 0.0, 1.0), animated);
}

void ZelLoadingBar::setPercent(double fraction, Animated animated) {
    if (std::isnan(fraction)) {
        return;
    }
    // Stored as the target straight away, so during a tween `percent` is ahead of what shows.
    percent_ = fraction;
    if (animation_) {
        animation_(*this, fraction, animated);
    }
}

void ZelLoadingBar::moveFill(double fraction, Animated animated) {
    const Vec2 target = track_.at(fraction);
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        DisplayObject& image = *fillImages()[i];
        if (animated == Animated::No) {
            image.setPosition(target);
        } else if (speeds_[i] != 0) {
            // Over a distance of 100, a bar speed of 0.5 and a fill speed of 2 multiply to 1 and
            // take 100 ms. Speed 0 is excluded above because it would divide by 0; without
            // animation such an image is still placed.
            const Milliseconds time((target - image.position()).length() / speeds_[i]);
            slide(image, target, time, {}, transition_);
        }
    }
}

void ZelLoadingBar::scaleFill(double fraction, Animated animated) {
    const Vec2 target = scaleTrack_.at(fraction);
    for (std::size_t i = 0; i < speeds_.size(); ++i) {
        DisplayObject& image = *fillImages()[i];
        if (animated == Animated::No) {
            image.setXScale(target.x);
            image.setYScale(target.y);
        } else if (speeds_[i] != 0) {
            // The change is the length over both scales: from 0.25 to 0.75 along one axis at a
            // speed of 0.001 takes 500 ms.
            const double change = (target - Vec2{image.xScale(), image.yScale()}).length();
            startTransition(tweens().to(
                image, {.xScale = target.x, .yScale = target.y},
                {.time = Milliseconds(change / speeds_[i]), .transition = transition_}));
        }
    }
}

} // namespace zel
