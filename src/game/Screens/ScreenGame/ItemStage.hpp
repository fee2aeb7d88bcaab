#pragma once

#include "game/Screens/ScreenGame/GameStage.hpp"
#include "game/Screens/ScreenGame/Scatter.hpp"

#include <string_view>

namespace game {

class Item;
struct World;

/// Scatters collectibles in a band above the ground, a batch at a time. One that touches anything
/// but the hero is taken away, so that none lies inside an obstacle or another.
class ItemStage final : public GameStage {
public:
    struct Options {
        Configuration stage;
        double x = 0;      ///< Where on screen the first batch is measured from.
        double y = 0;      ///< The band's centre line.
        double yDelta = 0; ///< Half the band's height.
        /// Between the items of a batch, which must have room for that, and ahead of a batch.
        double minimumOffsetX = 0;
        int frequencyItems = 0;       ///< Items to a batch.
        double frequencyDistance = 0; ///< The length of a batch.
        Probabilities probabilities;
    };

    ItemStage(const World& world, engine::Group& group, Options options);

    /// Sends in the golden watermelon, which stays whatever it touches.
    void addSpecialItemParamsToBuffer();

private:
    void addItemParamsToBuffer() override;
    void queue(std::string_view id, engine::Vec2 position);
    void removeWhenObstructed(Item& item);

    const World& world_;
    Options options_;
};

} // namespace game
