/*
 * Builds a label from one or two texts and animates the whole group once on request. `play` stores
 * the callback and starts the transition; its end and `stop` both lead to `onCompleteAnimation`,
 * which hands the callback out a single time.
 */
#include "zellibrary/ui/text/ZelAnimatedLabel.hpp"

#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/text/TextFactory.hpp"

#include <utility>

namespace zel {
namespace {

constexpr Milliseconds kFloatTime{500};
constexpr double kRise = 20;
constexpr double kGrowth = 1.2;

} // namespace

ZelAnimatedLabel::ZelAnimatedLabel(UiContext& ui, const TextFactory& texts, const Options& options)
    : AnimatedGroup(ui) {
    if (options.shadowStyle) {
        // The shadow is a text of its own, added first to lie beneath and shifted from the group's
        // origin by the offset.
        texts.newText(*this, {.style = options.shadowStyle,
                              .label = options.label,
                              .x = options.shadowOffset.x,
                              .y = options.shadowOffset.y});
    }
    texts.newText(*this, {.style = options.defaultStyle, .label = options.label});
    setReferencePoint(engine::ReferencePoint::Center);
    setPosition({options.x.value_or(ui.screen.centerX), options.y.value_or(ui.screen.centerY)});
}

void ZelAnimatedLabel::play(std::function<void()> callback) {
    callback_ = std::move(callback);
    startTransition(
        tweens().to(*this, {.y = y() - kRise, .xScale = kGrowth, .yScale = kGrowth, .alpha = 0},
                    {.time = kFloatTime,
                     .transition = engine::easing::inQuad,
                     .onComplete = [this](DisplayObject&) { onCompleteAnimation(); }}));
}

void ZelAnimatedLabel::stop() {
    cancelAllTransitions();
    onCompleteAnimation();
}

void ZelAnimatedLabel::onCompleteAnimation() {
    // The callback is cleared before it runs, so a second call finds nothing, and a callback that
    // calls `play` again keeps the new one it stores.
    if (const auto callback = std::exchange(callback_, {})) {
        callback();
    }
}

} // namespace zel
