/*
 * Draws a spider over its web and keeps it moving by chaining transitions, each started when the
 * last one ends, until bob_ is cancelled.
 */
#include "game/Screens/ScreenSettings/SpiderDecor.hpp"

#include "game/Constants.hpp"
#include "game/Sprites/SpriteEnemy.hpp"
#include "zellibrary/time/ZelTransition.hpp"

namespace game {
namespace {

constexpr double kDrop = 35;
constexpr Milliseconds kRestTime = 400ms;
constexpr Milliseconds kClimbTime = 1500ms;

} // namespace

SpiderDecor::SpiderDecor(engine::Display& display, const SpriteEnemy& enemies,
                         zel::ZelTransition& transitions)
    : Group(display), transitions_(transitions),
      spider_(enemies.spriteForId(*this, EnemyIdSpiderNoWeb)) {
    // The spider is made first, in the initialiser list, so the web has to be sent behind it.
    enemies.spriteForId(*this, EnemyIdWeb).toBack();
}

void SpiderDecor::startAnimate() {
    bob(kDrop, 0);
}

// After bob(35, 0) has taken the spider to 35, bob(0, 35) takes it back; each leg is 400 ms of
// rest and 1500 ms of travel.
void SpiderDecor::bob(double to, double andBackTo) {
    bob_ = transitions_.to(spider_, {.y = to},
                           {.time = kClimbTime,
                            .delay = kRestTime,
                            .easing = engine::easing::inOutQuad,
                            .onComplete = [=, this] { bob(andBackTo, to); }});
}

} // namespace game
