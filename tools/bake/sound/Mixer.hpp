#pragma once

#include "sound/Recipe.hpp"
#include "sound/Signal.hpp"

namespace bake::sound {

/// The finished sound, of exactly the recipe's length and peak. What rings on past the end is faded
/// out, or in a loop heard at the start. Throws `std::runtime_error` if nothing is to be heard.
Stereo mix(const Recipe& recipe);

} // namespace bake::sound
