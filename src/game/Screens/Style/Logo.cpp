/*
 * Animates the two title words. animate starts both at once: the slide of nubo_ ends in a squash
 * and a recovery, while getaway_ waits, drops and then shakes the parent. Call prepareAnimation
 * first, since the constructor puts both words at their resting places.
 */
#include "game/Screens/Style/Logo.hpp"

#include "engine/core/Events.hpp"
#include "engine/core/Random.hpp"
#include "zellibrary/media/ZelUtil.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/UiContext.hpp"

namespace game {
namespace {

using namespace std::chrono_literals;
using engine::Milliseconds;

// Where the words come to rest, from the centre of the screen.
constexpr engine::Vec2 kNuboHome{-62, -114.5};
constexpr engine::Vec2 kGetawayHome{0, -46};

constexpr Milliseconds kSlideTime = 200ms;
constexpr Milliseconds kSquashTime = 100ms;
constexpr double kSquashedScale = 0.8;
// The slide and both halves of the squash take 200 + 100 + 100 = 400 ms, so the drop begins 50 ms
// before the first word has recovered and lands at about 470 ms.
constexpr Milliseconds kDropDelay = 350ms;
constexpr Milliseconds kDropTime = 120ms;
constexpr int kShakeFrames = 10;
constexpr int kShakeReach = 3;

} // namespace

Logo::Logo(zel::UiContext& ui, const zel::Sheet& sheet)
    : Group(ui.display), ui_(ui), nubo_(ui.art.addFrame(*this, sheet, "logo_nubo")),
      getaway_(ui.art.addFrame(*this, sheet, "logo_getaway")) {
    nubo_.setPosition(ui.screen.center() + kNuboHome);
    getaway_.setPosition(ui.screen.center() + kGetawayHome);
}

void Logo::prepareAnimation() {
    nubo_.setXScale(1);
    // A squash leaves the reference point at the right edge, so it is set back to the centre
    // before the position is worked out from half the width.
    nubo_.setReferencePoint(engine::ReferencePoint::Center);
    nubo_.setX(ui_.screen.screenLeft - nubo_.width() / 2);
    getaway_.setY(ui_.screen.screenTop - getaway_.height() / 2);
}

void Logo::animate() {
    animateNubo();
    animateGetaway(kDropDelay);
}

void Logo::animateNubo() {
    slide_ = ui_.transitions.to(nubo_, {.x = ui_.screen.centerX + kNuboHome.x},
                                {.time = kSlideTime, .onComplete = [this] { squash(); }});
}

void Logo::animateGetaway(Milliseconds delay) {
    drop_ =
        ui_.transitions.to(getaway_, {.y = ui_.screen.centerY + kGetawayHome.y},
                           {.time = kDropTime, .delay = delay, .onComplete = [this] { shake(); }});
}

void Logo::stopTransitions() {
    slide_.cancel();
    drop_.cancel();
    // Without this condition the parent would be moved to the origin even when no shake was
    // running.
    if (shake_.isActive()) {
        stopShaking();
    }
}

void Logo::squash() {
    const auto recover = [this] {
        ui_.transitions.to(nubo_, {.xScale = 1}, {.time = kSquashTime});
    };
    // Scaling about the right edge keeps that edge still while the left one closes in.
    nubo_.setReferencePoint(engine::ReferencePoint::CenterRight);
    ui_.transitions.to(nubo_, {.xScale = kSquashedScale},
                       {.time = kSquashTime, .onComplete = recover});
}

void Logo::shake() {
    shake_ = ui_.events.listen<engine::FrameEvent>([this, framesLeft = kShakeFrames]() mutable {
        const auto jolt = [this] {
            return static_cast<double>(ui_.random.between(-kShakeReach, kShakeReach));
        };
        parent()->setPosition({jolt(), jolt()});
        if (--framesLeft == 0) {
            stopShaking();
        }
    });
}

// The parent goes back to the origin, not to an earlier position, so its resting place has to be
// (0, 0).
void Logo::stopShaking() {
    parent()->setPosition({0, 0});
    shake_.cancel();
}

} // namespace game
