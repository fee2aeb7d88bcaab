#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/time/ZelTransitionImproved.hpp"

#include <string_view>

namespace game {

class SpriteCharacter;

/// Shows the boss catching up: his icon reaches the end of the bar as he arrives.
class BossBar : public engine::Group {
public:
    BossBar(engine::Display& display, zel::ZelTransitionImproved& tweens,
            const SpriteCharacter& sprites, std::string_view characterName);

    void restartBossTimer();
    void pauseBossTimer() { animation_.pause(); }
    void resumeBossTimer() { animation_.resume(); }

private:
    void onRemoved() override { animation_.cancel(); }

    zel::ZelTransitionImproved& tweens_;
    engine::DisplayObject& bossIcon_;
    zel::Tween animation_;
};

} // namespace game
