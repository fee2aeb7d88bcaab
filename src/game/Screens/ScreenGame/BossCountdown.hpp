#pragma once

#include "engine/display/DisplayObject.hpp"

#include <functional>

namespace game {

class Boss;
class Character;
class NamedTimers;
struct World;

/// Sends one boss after another in pursuit of the hero, each stronger than the last.
class BossCountdown {
public:
    /// The countdown runs on `timers`, and pauses and stops with them. Bosses are put in `camera`,
    /// and show their points in `labels`, the run's labels.
    BossCountdown(const World& world, engine::Group& labels, engine::Group& camera,
                  const Character& hero, NamedTimers& timers)
        : world_(world), labels_(labels), camera_(camera), hero_(hero), timers_(timers) {}

    /// With `force`, the next boss is as weak as the first.
    void startBossTimer(bool force = false);

    /// What the latest boss is worth, also when he is gone.
    int points() const;
    /// Does nothing without a boss on the field.
    void exitStageRight(std::function<void()> done);
    /// Also silences one who is heard but has not come yet.
    void removeBoss();

private:
    void release(int health);

    const World& world_;
    engine::Group& labels_;
    engine::Group& camera_;
    const Character& hero_;
    NamedTimers& timers_;
    engine::Ref<Boss> boss_;
    int latestHealth_ = 0;
};

} // namespace game
