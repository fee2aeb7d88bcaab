#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenGame/ItemInfo.hpp"

#include <string>

namespace engine {
class Body;
class Sprite;
} // namespace engine

namespace game {

struct World;

/// A collectible. It hovers where it is put, and whatever touches it passes through.
class Item : public engine::Group {
public:
    struct Options {
        ItemInfo info;
        engine::Vec2 position;
        /// The lettering of the points that it shows when it is collected.
        engine::TextOptions label{
            .font = std::string(kGameFont), .size = 20, .color = {255, 200, 44}};
    };

    Item(const World& world, Options options);

    int points() const { return options_.info.points; }
    int comboPoints() const { return options_.info.comboPoints; }

    /// The item vanishes, and its points float away. Its body stays until `deactivate`.
    void collect();

    void activate();
    void deactivate();

private:
    void animate(double rotation);
    void vanish();
    engine::DisplayObject& collectedLabel();
    void transitionLabel(engine::DisplayObject& label);

    const World& world_;
    Options options_;
    engine::Sprite* skullSmokeSprite_; ///< Null but for heavy food.
    engine::Sprite& sprite_;
    engine::Body& body_;
};

} // namespace game
