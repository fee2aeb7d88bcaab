#pragma once

#include "game/Screens/ScreenGame/EnemyStage.hpp"
#include "game/Screens/ScreenGame/FloorStage.hpp"
#include "game/Screens/ScreenGame/ItemStage.hpp"

namespace game {

struct GameConfiguration;

/// The endless track: the camera, and the ground, obstacles and items that are laid out before it.
class Course {
public:
    /// Adds the camera to `parent`, and looks at the start.
    Course(const World& world, engine::Group& parent, const GameConfiguration& configuration);

    /// What is added to it has world coordinates, and lies above the whole course.
    engine::Group& cameraGroup() const { return cameraGroup_; }

    /// Keeps the hero at its place on screen.
    void follow(double heroX);
    /// Once per frame: builds what comes into view, and removes what has passed.
    void update();
    /// Back to the start and the first obstacle level, with everything drawn anew.
    void restart();

    /// A level beyond the last changes nothing.
    void updateEnemyLevel(int level);
    void sendSpecialItem() { itemStage_.addSpecialItemParamsToBuffer(); }

private:
    void resetEnemyLevel();
    const EnemyStage::Options& enemyParams() const;

    const GameConfiguration& configuration_;
    engine::Group& cameraGroup_;
    engine::Group& floorLayer_;
    engine::Group& enemyLayer_;
    engine::Group& itemLayer_;
    int enemyLevel_;
    FloorStage floorStage_;
    ItemStage itemStage_;
    EnemyStage enemyStage_;
};

} // namespace game
