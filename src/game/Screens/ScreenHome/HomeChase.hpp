#pragma once

#include "engine/display/Group.hpp"

#include <functional>

namespace zel {
struct UiContext;
}

namespace game {

class Character;
struct World;

/// The two figures of the home scene: Nubo, running on the spot, and the boss swaying behind him.
class HomeChase : public engine::Group {
public:
    explicit HomeChase(const World& world);

    Character& hero() const { return hero_; }

    /// Puts both just beyond the left edge of the screen.
    void waitOffScreen();
    /// Each calls back when the boss, who is the later of the two, has arrived.
    void runIn(std::function<void()> onArrival);
    void runOut(std::function<void()> onArrival);

private:
    void addGround(const World& world);
    /// `side` is 1 for a sway to the right and -1 for one to the left.
    void sway(int side);

    zel::UiContext& ui_;
    Character& hero_;
    engine::DisplayObject& bobcat_;
    engine::Subscription sway_;
};

} // namespace game
