#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Touch.hpp"

#include <initializer_list>
#include <map>
#include <string_view>

namespace engine {
class Random;
}

namespace soak {

class Game;

/// Touches with up to three fingers, presses the back key and suspends, with no regard for what is
/// going on. It favours buttons, or it would seldom leave a scene.
class Monkey {
public:
    Monkey(Game& game, engine::Random& random) : game_(game), random_(random) {}

    /// Call it before every frame.
    void act();
    /// Lifts every finger, and resumes.
    void letGo();

private:
    bool chance(double probability);
    double restraintIn(std::initializer_list<std::string_view> places);
    engine::Vec2 somewhere();
    void useFinger(engine::TouchId id);

    Game& game_;
    engine::Random& random_;
    std::map<engine::TouchId, engine::Vec2> fingers_; ///< Those that are down.
    double eagerness_ = 1;
};

} // namespace soak
