/*
 * Draws a thin bar along which the boss's icon slides towards the hero's, which stands still just
 * past the end. One tween, held in `animation_`, moves the icon; restarting replaces it, and
 * pausing or resuming acts on it.
 */
#include "game/Screens/ScreenGame/Hud/BossBar.hpp"

#include "engine/display/Rect.hpp"
#include "game/Constants.hpp"
#include "game/Sprites/SpriteCharacter.hpp"

namespace game {
namespace {

constexpr engine::Size kBar{200, 5};
constexpr engine::Color kBarColor{0, 0, 0, 130};
constexpr double kBossIconScale = 0.25;
constexpr double kHeroIconScale = 0.4;
constexpr double kHeroIconX = 220;

} // namespace

BossBar::BossBar(engine::Display& display, zel::ZelTransitionImproved& tweens,
                 const SpriteCharacter& sprites, std::string_view characterName)
    : Group(display), tweens_(tweens),
      bossIcon_(*sprites.spriteForName(*this, CharacterNameBobcat)) {
    auto& bar = add<engine::Rect>(engine::Bounds::fromCorner({}, kBar), kBar.height / 2);
    bar.setFillColor(kBarColor);
    // The boss's icon was already added by the initialiser list, so the bar has to be sent behind
    // it.
    bar.toBack();

    bossIcon_.setScale(kBossIconScale);
    engine::Sprite& heroIcon = *sprites.spriteForName(*this, characterName);
    heroIcon.setScale(kHeroIconScale);
    heroIcon.setX(kHeroIconX);
    restartBossTimer();
}

void BossBar::restartBossTimer() {
    // The old tween must go first, or it would go on moving the icon after the reset to 0.
    animation_.cancel();
    bossIcon_.setX(0);
    animation_ = tweens_.to(bossIcon_, {.x = kBar.width}, {.time = kBossInterval});
}

} // namespace game
