#pragma once

#include "engine/core/Color.hpp"

/// Lettering that reads well on the dark panel.

namespace game {

inline constexpr engine::Color kCream{255, 246, 224};
inline constexpr engine::Color kGold{255, 201, 40};
inline constexpr engine::Color kOrange{255, 146, 38};

} // namespace game
