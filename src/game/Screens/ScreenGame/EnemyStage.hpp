#pragma once

#include "game/Screens/ScreenGame/GameStage.hpp"
#include "game/Screens/ScreenGame/Scatter.hpp"

namespace game {

struct World;

/// Scatters obstacles ahead of the camera, a batch at a time.
class EnemyStage final : public GameStage {
public:
    struct Options {
        Configuration stage;
        int frequencyEnemies = 0;     ///< Obstacles to a batch.
        double frequencyDistance = 0; ///< The length of a batch.
        /// Between two obstacles, and from a screen's width ahead to the start of a batch.
        double minimumOffsetX = 0;
        double y = 0; ///< Added to the line on which each kind stands or hangs.
        Probabilities probabilities;
    };

    EnemyStage(const World& world, engine::Group& group, const Options& options);

    /// Drops what is not built yet, and draws a batch of the new level.
    void setConfiguration(const Options& options);

private:
    void addItemParamsToBuffer() override;

    const World& world_;
    Options options_;
};

} // namespace game
