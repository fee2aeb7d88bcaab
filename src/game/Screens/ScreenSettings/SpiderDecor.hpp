#pragma once

#include "engine/display/Group.hpp"

namespace zel {
class ZelTransition;
}

namespace game {

class SpriteEnemy;

/// A web, and a spider that lets itself down and climbs back.
class SpiderDecor : public engine::Group {
public:
    SpiderDecor(engine::Display& display, const SpriteEnemy& enemies,
                zel::ZelTransition& transitions);

    void startAnimate();
    void stopAnimate() { bob_.cancel(); }

private:
    void bob(double to, double andBackTo);

    zel::ZelTransition& transitions_;
    engine::DisplayObject& spider_;
    engine::Subscription bob_;
};

} // namespace game
