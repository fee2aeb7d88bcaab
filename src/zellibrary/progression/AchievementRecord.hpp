#pragma once

#include "engine/core/Json.hpp"
#include "zellibrary/progression/Achievement.hpp"

namespace zel {

/// `configured` with all that the saved `record` holds laid over it. A field of the wrong shape is
/// passed over.
Achievement readAchievement(const engine::Json& record, Achievement configured = {});

/// Leaves alone what `record` holds beside the achievement's fields.
void writeAchievement(const Achievement& achievement, engine::Json& record);

} // namespace zel
