#pragma once

#include "engine/scene/Scene.hpp"
#include "game/Constants.hpp"

#include <utility>

namespace game {

/// What the game scene hands to the game-over scene. The coins are already credited.
struct GameOverParams : engine::SceneParams {
    explicit GameOverParams(RunResult runResult) : result(std::move(runResult)) {}

    RunResult result;
};

} // namespace game
