#pragma once

#include "engine/display/Group.hpp"

#include <string_view>
#include <utility>

namespace engine {
class Body;
}

namespace game {

struct World;

struct EnemyInfo {
    enum class Placement { Standing, Hanging };

    std::string_view id;
    std::string_view shapeName;
    Placement placement = Placement::Standing;
};

/// An obstacle: it stands on the ground or hangs from the top of the screen, and never moves.
class Enemy : public engine::Group {
public:
    /// Throws for an id that no obstacle has.
    static const EnemyInfo& getEnemyInfo(std::string_view id);

    /// `position.y` counts from the line on which this kind stands or hangs.
    Enemy(const World& world, const EnemyInfo& info, engine::Vec2 position);

    /// From the middle of the edge that lies on that line to the centre.
    engine::Vec2 offsetForReferencePoint() const;

    void activate();
    /// Takes the obstacle out of sight and out of the way.
    void deactivate();

    /// True only the first time: an obstacle hurts the hero once, however many of its fixtures are
    /// touched.
    bool strike() { return !std::exchange(hasStruck_, true); }

private:
    EnemyInfo::Placement placement_;
    engine::Body& body_;
    bool hasStruck_ = false;
};

} // namespace game
