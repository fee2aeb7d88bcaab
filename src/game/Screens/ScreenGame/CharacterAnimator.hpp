#pragma once

#include "game/Screens/ScreenGame/CharacterConfiguration.hpp"

#include <functional>
#include <string_view>

namespace engine {
class Group;
class Sprite;
} // namespace engine

namespace game {

class NamedTimers;
class SpriteCharacter;

/// A hero's looks. Callers name a slot, never a sequence, so that the same slot shows other art
/// once the hero has turned heavy.
class CharacterAnimator {
public:
    using Slot = std::string_view CharacterAnimations::*;

    /// Adds the sprites to `hero`. `onFlatEnded` is called when the flattened hero is whole again.
    CharacterAnimator(engine::Group& hero, const SpriteCharacter& sprites,
                      const CharacterConfiguration& configuration, NamedTimers& timers,
                      std::function<void()> onFlatEnded);

    /// Fills the slots, and plays the current one in the new art.
    void setAnimations(const CharacterAnimations& animations);

    /// Makes `slot` current. It is not restarted if it is current already, unless forced.
    void makeAnimation(Slot slot, bool force = false);
    /// Shows `slot` for a while, and then whatever is current by then.
    void changeAnimation(Slot slot, Milliseconds time);
    /// A puff of smoke.
    void changeStateAnimation();

    void showFlat();
    void showUpright();

private:
    void play(Slot slot);

    NamedTimers& timers_;
    engine::Sprite& sprite_;
    engine::Sprite& smokeSprite_;
    engine::Sprite& flatSprite_;
    CharacterAnimations animations_;
    Slot currentAnimation_ = &CharacterAnimations::run;
    bool isChangingAnimation_ = false;
};

} // namespace game
