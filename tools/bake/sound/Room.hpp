#pragma once

#include "sound/Signal.hpp"

namespace bake::sound {

/// Mixes in the reverberation of a small soft room, `amount` from 0 to 1. The length is unchanged,
/// so the sound needs a second of silence at its end to ring out in.
void addRoom(Stereo& sound, double amount);

} // namespace bake::sound
