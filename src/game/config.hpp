#pragma once

#include "engine/display/Screen.hpp"
#include "zellibrary/media/ZelUtil.hpp"

namespace game {

/// The logical screen, when each art variant is used, and the game's font.
engine::DisplayConfig displayConfig();

/// How large each art variant and the backdrop are.
zel::ZelUtil::Config artConfig();

} // namespace game
