/*
 * Obstacles are planned in batches here: positions come from a Scatter, kinds from a weighted
 * draw, and GameStage holds the resulting params until their trigger. Options must be stored
 * before the base class runs, since drawing a batch reads them.
 */
#include "game/Screens/ScreenGame/EnemyStage.hpp"

#include "game/Screens/ScreenGame/Enemy.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "zellibrary/ui/UiContext.hpp"

namespace game {
namespace {

constexpr int kMaxRedraws = 30;

} // namespace

EnemyStage::EnemyStage(const World& world, engine::Group& group, const Options& options)
    : GameStage(group, world.ui.screen), world_(world) {
    setConfiguration(options);
    GameStage::init();
}

void EnemyStage::setConfiguration(const Options& options) {
    options_ = options;
    GameStage::setConfiguration(options.stage);
}

void EnemyStage::addItemParamsToBuffer() {
    engine::Random& random = world_.ui.random;
    const double screenAhead = getStageOffset().x + world_.ui.screen.screenWidth;
    // With an offset of 300 and a length of 14400, a batch starts 300 past a screen's width ahead.
    Scatter scatter(random, {.start = screenAhead + options_.minimumOffsetX,
                             .length = options_.frequencyDistance,
                             .spacing = options_.minimumOffsetX,
                             .maxRedraws = kMaxRedraws});
    for (int count = 0; count < options_.frequencyEnemies; ++count) {
        const engine::Vec2 position{scatter.next(), options_.y};
        const EnemyInfo& info =
            Enemy::getEnemyInfo(zel::drawNumberFromDistribution(random, options_.probabilities));
        // The position is copied, but info is held by reference, so the entry must outlive the
        // buffered params.
        const auto newItem = [this, &info, position]() -> Enemy& {
            return group().add<Enemy>(world_, info, position);
        };
        addParamsToBuffer({.triggerX = position.x + kTriggerOffset, .newItem = newItem});
    }
}

} // namespace game
