/*
 * Declares the names of the character sequences and the factory that makes sprites able to play
 * them. A caller adds a sprite to a group, then passes one of these names to `playSequence`;
 * `spriteForName` does both steps at once. A name works only on a sprite whose set contains it, so
 * the groups of names below follow the sets. The factory's makers are const and share its sets, so
 * it must be built once before use and can then serve any number of groups.
 */
#pragma once

#include "game/Sprites/SpriteSet.hpp"

#include <string_view>

namespace game {

// The plain Nubo. These values are keys that tie the tables to the callers; they are not the frame
// names on the sheet, so "run" plays frames called normal_andando.
inline constexpr std::string_view CharacterAnimationRun = "run";
inline constexpr std::string_view CharacterAnimationDamage = "damage";
inline constexpr std::string_view CharacterAnimationSingleJump = "jump";
inline constexpr std::string_view CharacterAnimationDoubleJump = "doublejump";
inline constexpr std::string_view CharacterAnimationFall = "fall";

// The heavy Nubo, in the same set as the plain one: a sprite from `sprite` can switch between
// "run" and "heavyRun" without being replaced.
inline constexpr std::string_view CharacterAnimationHeavyRun = "heavyRun";
inline constexpr std::string_view CharacterAnimationHeavyDamage = "heavyDamage";
inline constexpr std::string_view CharacterAnimationHeavySingleJump = "heavyJump";
inline constexpr std::string_view CharacterAnimationHeavyDoubleJump = "heavyDoubleJump";
inline constexpr std::string_view CharacterAnimationHeavyFall = "heavyFall";

// Rudor has a set of her own. Play these on a sprite that `spriteForName` made for
// `CharacterNameRudor`, not on one from `sprite`.
inline constexpr std::string_view CharacterAnimationRudorRun = "rudorRun";
inline constexpr std::string_view CharacterAnimationRudorFall = "rudorFall";
inline constexpr std::string_view CharacterAnimationRudorSingleJump = "rudorSingleJump";
inline constexpr std::string_view CharacterAnimationRudorDoubleJump = "rudorDoubleJump";
inline constexpr std::string_view CharacterAnimationRudorDamage = "rudorDamage";

// The heavy form of Rudor, in the same set as her normal form.
inline constexpr std::string_view CharacterAnimationRudorHeavyRun = "rudorHeavyRun";
inline constexpr std::string_view CharacterAnimationRudorHeavyFall = "rudorHeavyFall";
inline constexpr std::string_view CharacterAnimationRudorHeavySingleJump = "rudorHeavySingleJump";
inline constexpr std::string_view CharacterAnimationRudorHeavyDoubleJump = "rudorHeavyDoubleJump";
inline constexpr std::string_view CharacterAnimationRudorHeavyDamage = "rudorHeavyDamage";

// The bat form has a looping glide and no double jump, so code that maps a move to a name needs a
// separate case for it.
inline constexpr std::string_view CharacterAnimationBatRun = "batRun";
inline constexpr std::string_view CharacterAnimationBatDamage = "batDamage";
inline constexpr std::string_view CharacterAnimationBatSingleJump = "batJump";
inline constexpr std::string_view CharacterAnimationBatGlide = "batGlide";
inline constexpr std::string_view CharacterAnimationBatFall = "batFall";

// The buoy form has the same five moves as the plain Nubo.
inline constexpr std::string_view CharacterAnimationBuoyRun = "buoyRun";
inline constexpr std::string_view CharacterAnimationBuoyDamage = "buoyDamage";
inline constexpr std::string_view CharacterAnimationBuoySingleJump = "buoyJump";
inline constexpr std::string_view CharacterAnimationBuoyDoubleJump = "buoyDoubleJump";
inline constexpr std::string_view CharacterAnimationBuoyFall = "buoyFall";

// The sole sequence of the boss's set.
inline constexpr std::string_view CharacterAnimationBobcatRoller = "bobcatRoller";
// Shared by the single and the looping smoke; the maker that is called decides whether it repeats.
inline constexpr std::string_view SmokeAnimation = "smokeAnimation";
inline constexpr std::string_view FlatNuboAnimation = "FlatNuboAnimation";
inline constexpr std::string_view FlatRudorAnimation = "FlatRudorAnimation";

/// Makes the heroes and the boss, their smoke, their flattened forms and their portraits.
class SpriteCharacter {
public:
    // Loads all the sheets and resolves all the sequences up front. `art` is held by reference.
    explicit SpriteCharacter(const zel::ZelUtil& art);

    /// Has every sequence of the three Nubos, and is not playing.
    engine::Sprite& sprite(engine::Group& parent) const { return nubo_.add(parent); }
    /// A hero or the boss, running. Null for any other name.
    engine::Sprite* spriteForName(engine::Group& parent, std::string_view name) const;
    /// A hero's head. Null for any other name.
    engine::Image* faceSpriteForName(engine::Group& parent, std::string_view name) const;

    /// Each of these has one sequence, and is not playing.
    engine::Sprite& smokeSprite(engine::Group& parent) const { return smoke_.add(parent); }
    // Goes on until it is stopped or removed, unlike the smoke of `smokeSprite`, which plays
    // through once.
    engine::Sprite& loopingSmokeSprite(engine::Group& parent) const {
        return loopingSmoke_.add(parent);
    }
    // Flattens once when played, with `FlatNuboAnimation`.
    engine::Sprite& flatNuboSprite(engine::Group& parent) const { return flatNubo_.add(parent); }
    engine::Sprite& flatRudorSprite(engine::Group& parent) const { return flatRudor_.add(parent); }

private:
    const zel::ZelUtil& art_;
    // Kept for the portraits, which are single frames and need no `SpriteSet`.
    zel::Sheet generalSheet_;
    // Must stay declared above the sets, because `nubo_` and both smokes are built from it.
    zel::Sheet characterSheet_;
    SpriteSet nubo_;
    SpriteSet rudor_;
    SpriteSet bobcat_;
    SpriteSet smoke_;
    SpriteSet loopingSmoke_;
    SpriteSet flatNubo_;
    SpriteSet flatRudor_;
};

} // namespace game
