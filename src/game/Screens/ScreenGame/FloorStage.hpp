/*
 * Declares the stage that chains Floor tiles: init() sets up the run-up, and
 * addItemParamsToBuffer() plans a following tile from firstTile_, which stays unchanged as the
 * template.
 */
#pragma once

#include "game/Screens/ScreenGame/Floor.hpp"
#include "game/Screens/ScreenGame/GameStage.hpp"

namespace game {

/// Lays the ground, tile after tile.
class FloorStage final : public GameStage {
public:
    struct Options {
        Configuration stage;
        Floor::Options firstTile;
    };

    FloorStage(const World& world, engine::Group& group, const Options& options);

    void init() override;

private:
    void addItemParamsToBuffer() override;
    ItemParams paramsFor(Floor::Options tile) const;

    const World& world_;
    Floor::Options firstTile_;
};

} // namespace game
