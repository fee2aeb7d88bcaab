#pragma once

#include "engine/display/Screen.hpp"

namespace game {

/// The logical screen, the art variants and the game's font.
engine::DisplayConfig displayConfig();

} // namespace game
