#pragma once

#include "engine/core/Time.hpp"
#include "engine/display/Group.hpp"
#include "game/NamedTimers.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace engine {
class Body;
class Sprite;
struct CollisionEvent;
} // namespace engine

namespace game {

struct World;

inline constexpr std::string_view BossId = "boss";

/// The bobcat on his roller. He rolls rightwards through all obstacles, each of which costs him
/// health, and is defeated when that runs out or he passes the right edge of the screen.
class Boss : public engine::Group, public NamedTimers {
public:
    static constexpr int kPointsPerHealth = 100;
    /// How long his rumble takes to die away once he is gone.
    static constexpr engine::Milliseconds kRemovalFadeTime{1000};

    struct Options {
        double x = -20;
        std::optional<double> y; ///< Absent: a short drop above the ground.
        int health = 1;
        double xSpeed = 215; ///< Units per second. Less than 200 is doubled.
    };

    /// His points are shown in `labels`, which lies still on the screen: the run's labels, so that
    /// they leave with the run.
    Boss(const World& world, engine::Group& labels, const Options& options);

    int initialHealth() const { return initialHealth_; }
    /// Defeated, and in his smoke: his body rolls on unseen, but he hits nobody.
    bool isDying() const { return isDying_; }

    /// Shows his points and bursts into smoke, then leaves and broadcasts `BossDied`. Only the
    /// first call counts, and none once he is sliding off.
    void bossDeath();
    /// Slides off, touching nothing and undefeated, then leaves and calls `done`. Does nothing
    /// once he is dying: he leaves in his smoke, and `done` is never called.
    void exitStageRight(std::function<void()> done = {});
    /// Leaves at once, and neither broadcasts nor calls back. Safe to repeat.
    void removeBoss();

private:
    void run();
    void removeIfOffScreen();
    void collision(const engine::CollisionEvent& event);
    void takeDamage();
    void pointsAnimation(int points) const;

    const World& world_;
    engine::Group& labels_;
    engine::Sprite& sprite_;
    engine::Sprite& smokeSprite_;
    engine::Sprite& healthSmoke1_;
    engine::Sprite& healthSmoke2_;
    engine::Body& body_;
    int initialHealth_;
    int health_;
    double xSpeed_;
    bool isDying_ = false;
    bool isLeaving_ = false;
};

} // namespace game
