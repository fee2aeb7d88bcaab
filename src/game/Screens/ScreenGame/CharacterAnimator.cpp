/*
 * Shows the hero through three sprites in one group: the upright figure, a puff of smoke and a
 * flattened figure, with alpha deciding which are seen. The current slot is kept apart from what
 * is on screen, so a temporary animation can cover it and give way later. Slots are looked up in
 * `animations_` only when played, which is how new art reaches them.
 */
#include "game/Screens/ScreenGame/CharacterAnimator.hpp"

#include "game/NamedTimers.hpp"
#include "game/Sprites/SpriteCharacter.hpp"

#include <utility>

namespace game {
namespace {

constexpr std::string_view kAnimationTimer = "animationTimer";
constexpr double kFlatSpriteY = 10;

} // namespace

// Only Rudor has a flat figure of his own; the other heroes share Nubo's. The smoke hides itself
// when its sequence ends.
CharacterAnimator::CharacterAnimator(engine::Group& hero, const SpriteCharacter& sprites,
                                     const CharacterConfiguration& configuration,
                                     NamedTimers& timers, std::function<void()> onFlatEnded)
    : timers_(timers), sprite_(*sprites.spriteForName(hero, configuration.charName)),
      smokeSprite_(sprites.smokeSprite(hero)),
      flatSprite_(configuration.charName == CharacterNameRudor ? sprites.flatRudorSprite(hero)
                                                               : sprites.flatNuboSprite(hero)),
      animations_(configuration.state(configuration.initialState).animations) {
    smokeSprite_.setAlpha(0);
    onSequenceEnded(smokeSprite_, [this] { smokeSprite_.setAlpha(0); });
    flatSprite_.setY(kFlatSpriteY);
    flatSprite_.setAlpha(0);
    onSequenceEnded(flatSprite_, std::move(onFlatEnded));
}

void CharacterAnimator::setAnimations(const CharacterAnimations& animations) {
    animations_ = animations;
    makeAnimation(currentAnimation_, true);
}

// While a temporary animation runs, the slot is only recorded. If damage is shown for 300 ms and
// the hero lands after 100, running becomes current at once but is seen 200 ms later.
void CharacterAnimator::makeAnimation(Slot slot, bool force) {
    const bool isNew = std::exchange(currentAnimation_, slot) != slot;
    if ((isNew || force) && !isChangingAnimation_) {
        play(slot);
    }
}

void CharacterAnimator::changeAnimation(Slot slot, Milliseconds time) {
    isChangingAnimation_ = true;
    play(slot);
    timers_.startTimer(kAnimationTimer, time, [this] {
        isChangingAnimation_ = false;
        play(currentAnimation_);
    });
}

void CharacterAnimator::changeStateAnimation() {
    smokeSprite_.setAlpha(1);
    playSequence(smokeSprite_, SmokeAnimation);
}

void CharacterAnimator::showFlat() {
    sprite_.setAlpha(0);
    flatSprite_.setAlpha(1);
    // `showUpright` may have paused the sequence halfway, so it is rewound before it plays.
    flatSprite_.setFrame(1);
    flatSprite_.play();
}

void CharacterAnimator::showUpright() {
    flatSprite_.pause();
    flatSprite_.setAlpha(0);
    sprite_.setAlpha(1);
}

void CharacterAnimator::play(Slot slot) {
    playSequence(sprite_, animations_.*slot);
}

} // namespace game
