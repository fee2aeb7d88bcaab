/*
 * Spreads a value over stacked fill layers and moves them one after another. `setValue` ends the
 * previous change, turns the value into a topmost layer and its fraction, and puts the layers
 * beyond the path in order; `runChain` then steps towards that layer, each animation starting the
 * next through its completion callback.
 */
#include "zellibrary/ui/bars/ZelLifeBar.hpp"

#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/bars/BarFace.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zel {

ZelLifeBar::ZelLifeBar(UiContext& ui, const Options& options)
    : AnimatedGroup(ui), animation_(animationOf(options)), barValue_(options.barValue),
      totalValue_(options.totalValue), speed_(options.speed), transition_(options.transition),
      fill_(addBarFace(ui.art, *this,
                       {.background = options.backgroundImage,
                        .fillImages = options.fillImages,
                        .foreground = options.foregroundImage,
                        .mask = options.mask.value_or(std::string(kDefaultMask)),
                        .fillReferencePoint = options.fillReferencePoint,
                        .fillOffset = options.fillOffset})),
      track_{engine::Vec2{options.fillInset.left, options.fillInset.top} +
                 fill_.entryOffset(options.orientation),
             {-options.fillInset.right, -options.fillInset.bottom}} {
    setPosition({options.x, options.y});
    // The qualified name shows what happens anyway: during construction a derived class's override
    // cannot run.
    ZelLifeBar::setValue(options.initialValue);
}

// An empty function counts as unknown too. This is the first member to be initialised, so a
// failure comes before any image is added.
ZelLifeBar::Animation ZelLifeBar::animationOf(const Options& options) {
    if (const auto* own = std::get_if<Animation>(&options.animation); own != nullptr && *own) {
        return *own;
    }
    const auto* name = std::get_if<std::string_view>(&options.animation);
    if (name == nullptr || *name != kLifeBarAnimationMove) {
        fail("ZelLifeBar", "new", "unknown animation");
    }
    return &ZelLifeBar::moveLayer;
}

void ZelLifeBar::setValue(double value, Animated animated) {
    cancelAllTransitions();
    // Must precede `runChain`, which takes its guards from `chain_`; callbacks guarded by the old
    // one fall silent.
    chain_.emplace();
    const bool isFilling = value > std::exchange(value_, value);
    if (layerCount() == 0) {
        return;
    }
    const Level level = levelOf(value);
    // An interrupted change can leave any layer half-way. Those the chain will not visit are set
    // at once: the ones above the target to empty when filling, the ones below it to full when
    // draining.
    if (isFilling) {
        for (int layer = layerCount(); layer > level.layer; --layer) {
            animation_(*this, layer, 0, Animated::No, {});
        }
    } else {
        for (int layer = 1; layer < level.layer; ++layer) {
            animation_(*this, layer, 1, Animated::No, {});
        }
    }
    runChain(isFilling ? 1 : layerCount(), level, animated);
}

void ZelLifeBar::stop() {
    cancelAllTransitions();
    chain_.emplace();
}

// With 10 units to a layer, 25 gives layer 3 at 0.5, and 20 gives layer 2 at 1 rather than layer 3
// at 0. Too high a value gives the last layer, full; the comparison is made before the cast, so a
// huge one cannot overflow the int.
ZelLifeBar::Level ZelLifeBar::levelOf(double value) const {
    if (!(value > 0 && barValue_ > 0)) {
        return {};
    }
    const double layers = std::max(std::ceil(value / barValue_), 1.0);
    if (layers > layerCount()) {
        return {layerCount(), 1};
    }
    return {static_cast<int>(layers), (value - (layers - 1) * barValue_) / barValue_};
}

void ZelLifeBar::runChain(int layer, Level level, Animated animated) {
    if (layer == level.layer) {
        animation_(*this, layer, level.fraction, animated, {});
        return;
    }
    const bool isBelow = layer < level.layer;
    const int next = isBelow ? layer + 1 : layer - 1;
    animation_(*this, layer, isBelow ? 1 : 0, animated,
               chain_->guard([this, next, level, animated] { runChain(next, level, animated); }));
}

void ZelLifeBar::moveLayer(int layer, double fraction, Animated animated,
                           std::function<void()> onComplete) {
    DisplayObject& image = *fillImages()[layer - 1];
    const engine::Vec2 target = track_.at(fraction);
    if (animated == Animated::Yes) {
        const double distance = (target - image.position()).length();
        const Milliseconds time = speed_ == 0 ? kTimeWithoutSpeed : Milliseconds(distance / speed_);
        slide(image, target, time, std::move(onComplete), transition_);
        return;
    }
    // Without animation the callback runs right here, so the whole chain is finished before
    // `setValue` returns.
    image.setPosition(target);
    if (onComplete) {
        onComplete();
    }
}

} // namespace zel
