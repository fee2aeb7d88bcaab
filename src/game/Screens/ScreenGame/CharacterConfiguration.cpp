/*
 * Holds the fixed table of heroes and finds an entry by name. Each entry pairs a default state
 * with a heavy one, and spells out only what differs from the defaults in the header. The entries
 * are constants that last as long as the program, so callers can keep the returned reference.
 */
#include "game/Screens/ScreenGame/CharacterConfiguration.hpp"

#include "game/Sprites/SpriteCharacter.hpp"

#include <algorithm>
#include <array>

namespace game {
namespace {

constexpr CharacterAnimations kNuboArt{
    .run = CharacterAnimationRun,
    .fall = CharacterAnimationFall,
    .singleJump = CharacterAnimationSingleJump,
    .doubleJump = CharacterAnimationDoubleJump,
    .damage = CharacterAnimationDamage,
};
// Also worn by the bat and the buoy, who look like a heavy Nubo once they turn heavy.
constexpr CharacterAnimations kHeavyNuboArt{
    .run = CharacterAnimationHeavyRun,
    .fall = CharacterAnimationHeavyFall,
    .singleJump = CharacterAnimationHeavySingleJump,
    .doubleJump = CharacterAnimationHeavyDoubleJump,
    .damage = CharacterAnimationHeavyDamage,
};
// The bat glides instead of jumping twice, so the double jump slot holds his gliding sequence.
constexpr CharacterAnimations kBatArt{
    .run = CharacterAnimationBatRun,
    .fall = CharacterAnimationBatFall,
    .singleJump = CharacterAnimationBatSingleJump,
    .doubleJump = CharacterAnimationBatGlide,
    .damage = CharacterAnimationBatDamage,
};
constexpr CharacterAnimations kBuoyArt{
    .run = CharacterAnimationBuoyRun,
    .fall = CharacterAnimationBuoyFall,
    .singleJump = CharacterAnimationBuoySingleJump,
    .doubleJump = CharacterAnimationBuoyDoubleJump,
    .damage = CharacterAnimationBuoyDamage,
};
constexpr CharacterAnimations kRudorArt{
    .run = CharacterAnimationRudorRun,
    .fall = CharacterAnimationRudorFall,
    .singleJump = CharacterAnimationRudorSingleJump,
    .doubleJump = CharacterAnimationRudorDoubleJump,
    .damage = CharacterAnimationRudorDamage,
};
constexpr CharacterAnimations kHeavyRudorArt{
    .run = CharacterAnimationRudorHeavyRun,
    .fall = CharacterAnimationRudorHeavyFall,
    .singleJump = CharacterAnimationRudorHeavySingleJump,
    .doubleJump = CharacterAnimationRudorHeavyDoubleJump,
    .damage = CharacterAnimationRudorHeavyDamage,
};

// Only the speeds are lowered; the jump times stay at 250 and 240 ms. A full first jump thus rises
// about 214 × 0.25 = 53.5 units instead of 80, and a second about 40 instead of 60. No glide speed
// is set, so a heavy bat jumps twice like the others.
constexpr CharacterState heavy(const CharacterAnimations& animations) {
    CharacterState state{.animations = animations, .runsAtHalfSpeed = true};
    state.singleJump.speed = -214;
    state.doubleJump.speed = -167;
    return state;
}

// Nubo must stay first, as the lookup falls back on the front entry. The bat's first jump may be
// held for 500 ms, which lifts him about 160 units, twice as high as Nubo. His glide speed is
// positive, so he sinks slowly while gliding, and his lower falling threshold brings on the
// falling look sooner.
constexpr std::array<CharacterConfiguration, 4> kCharacterConfigurations{{
    {
        .charName = CharacterNameNubo,
        .defaultState = {.animations = kNuboArt},
        .heavyState = heavy(kHeavyNuboArt),
    },
    {
        .charName = CharacterNameNuboBat,
        .defaultState = {.animations = kBatArt,
                         .singleJump = {-321, 500ms},
                         .glideSpeed = 10,
                         .fallAnimationSpeed = 150},
        .heavyState = heavy(kHeavyNuboArt),
    },
    {
        .charName = CharacterNameNuboBuoy,
        .defaultState = {.animations = kBuoyArt},
        .heavyState = heavy(kHeavyNuboArt),
    },
    {
        .charName = CharacterNameRudor,
        .defaultState = {.animations = kRudorArt},
        .heavyState = heavy(kHeavyRudorArt),
    },
}};

} // namespace

const CharacterConfiguration& characterConfiguration(std::string_view name) {
    const auto* found =
        std::ranges::find(kCharacterConfigurations, name, &CharacterConfiguration::charName);
    return found != kCharacterConfigurations.end() ? *found : kCharacterConfigurations.front();
}

} // namespace game
