#pragma once

#include "game/Constants.hpp"

#include <optional>
#include <string_view>

/// What sets the four heroes apart. Speeds are in units per second, and y grows downwards.

namespace game {

/// The sprite sequence for each thing that a hero does.
struct CharacterAnimations {
    std::string_view run;
    std::string_view fall;
    std::string_view singleJump;
    std::string_view doubleJump; ///< Or the glide.
    std::string_view damage;     ///< And death.
};

/// A jump rises at `speed` for as long as the touch is held, up to `maxTime`.
struct JumpRule {
    double speed = 0;
    Milliseconds maxTime{0};
};

/// How a hero looks and moves in one state.
struct CharacterState {
    CharacterAnimations animations;
    JumpRule singleJump{-320, 250ms};
    JumpRule doubleJump{-250, 240ms};
    /// A hero that has one glides, as often as it likes, instead of jumping a second time.
    std::optional<double> glideSpeed = std::nullopt;
    /// After a jump, the hero looks as if falling from this speed on.
    double fallAnimationSpeed = 300;
    bool runsAtHalfSpeed = false;
};

struct CharacterConfiguration {
    std::string_view charName;
    std::string_view shapeName = "normal_andando01";
    std::string_view initialState = CharacterStateDefault;
    CharacterState defaultState;
    CharacterState heavyState;

    const CharacterState& state(std::string_view name) const {
        return name == CharacterStateHeavy ? heavyState : defaultState;
    }
};

/// The hero of that name; Nubo for a name that is none of the four.
const CharacterConfiguration& characterConfiguration(std::string_view name);

} // namespace game
