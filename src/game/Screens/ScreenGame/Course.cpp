/*
 * Moves the camera along the track and runs the floor, obstacle and item stages, each in a layer
 * of its own inside the camera group. The constructor depends on the order of the members: the
 * layers come before the stages that fill them, and the level before the obstacle stage, whose
 * options are picked by it.
 */
#include "game/Screens/ScreenGame/Course.hpp"

#include "game/Screens/ScreenGame/GameConfiguration.hpp"

#include <cstddef>
#include <iterator>

namespace game {
namespace {

using engine::Group;

/// Where on screen the hero is: while the course is first laid out, and from then on.
constexpr double kHeroScreenXAtStart = 75;
constexpr double kHeroScreenX = 150;

// The group moves against the focus: with the hero at 500 the focus is 350 and the group sits at
// -350, which puts him at 150 on screen.
Group& setCameraFocus(Group& camera, engine::Vec2 focus) {
    camera.setPosition(-focus);
    return camera;
}

engine::Vec2 startFocus(const GameConfiguration& configuration) {
    return {configuration.characterInitialX - kHeroScreenXAtStart, 0};
}

} // namespace

Course::Course(const World& world, Group& parent, const GameConfiguration& configuration)
    : configuration_(configuration),
      cameraGroup_(setCameraFocus(parent.add<Group>(), startFocus(configuration))),
      floorLayer_(cameraGroup_.add<Group>()), enemyLayer_(cameraGroup_.add<Group>()),
      itemLayer_(cameraGroup_.add<Group>()), enemyLevel_(configuration.initialEnemyLevel),
      floorStage_(world, floorLayer_, configuration.floorParams),
      itemStage_(world, itemLayer_, configuration.itemParams),
      enemyStage_(world, enemyLayer_, enemyParams()) {
    update();
}

void Course::follow(double heroX) {
    setCameraFocus(cameraGroup_, {heroX - kHeroScreenX, 0});
}

void Course::update() {
    floorStage_.update();
    enemyStage_.update();
    itemStage_.update();
}

void Course::restart() {
    setCameraFocus(cameraGroup_, startFocus(configuration_));
    floorStage_.finish();
    floorStage_.init();
    itemStage_.finish();
    itemStage_.init();
    resetEnemyLevel();
}

void Course::resetEnemyLevel() {
    enemyLevel_ = configuration_.initialEnemyLevel;
    // The options are set before the stage begins anew, so that it starts on the initial level.
    enemyStage_.setConfiguration(enemyParams());
    enemyStage_.finish();
    enemyStage_.init();
}

// Only the options are swapped; the stage is not finished, unlike in a reset.
void Course::updateEnemyLevel(int level) {
    if (level != enemyLevel_ && level <= std::ssize(configuration_.enemyLevelsParams)) {
        enemyLevel_ = level;
        enemyStage_.setConfiguration(enemyParams());
    }
}

// Levels count from 1, so level 1 is entry 0.
const EnemyStage::Options& Course::enemyParams() const {
    return configuration_.enemyLevelsParams.at(static_cast<std::size_t>(enemyLevel_ - 1));
}

} // namespace game
