/*
 * Fades scroll bars in on demand and out again once calls to `revealBars` cease. Each call starts
 * the idle wait of 500 ms afresh, but only the first of a run starts a fade in.
 */
#include "zellibrary/ui/maps/BarFade.hpp"

#include "zellibrary/core/Time.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/UiContext.hpp"

namespace zel {
namespace {

constexpr Milliseconds kFadeInTime = 150ms;
constexpr Milliseconds kIdleTime = 500ms;
constexpr Milliseconds kFadeOutTime = 500ms;

} // namespace

void BarFade::revealBars() {
    if (!isRevealed_) {
        fadeInBars();
    }
    fadeTimer_ = ui_.timers.delayedCall(kIdleTime, [this] { fadeOutBars(); });
}

void BarFade::fadeInBars() {
    isRevealed_ = true;
    transition_ = ui_.transitions.to(bars_, {.alpha = 1}, {.time = kFadeInTime});
}

void BarFade::fadeOutBars() {
    // Cleared as the fade out begins, so a call during it brings the bars back at once.
    isRevealed_ = false;
    transition_ = ui_.transitions.to(bars_, {.alpha = 0}, {.time = kFadeOutTime});
}

} // namespace zel
