/*
 * Declares an overlay whose switches mirror the audio settings: onCreate fills the references
 * below, and the enter, exit and flip methods then use them, so it must run first.
 */
#pragma once

#include "game/Screens/MenuScene.hpp"

#include <functional>
#include <string>

namespace zel {
class ZelAudio;
}

namespace game {

class SpiderDecor;

/// The options overlay: a switch for the sound effects and one for the music.
class ScreenSettings : public MenuScene {
public:
    explicit ScreenSettings(const Services& services);

    void onCreate(engine::Group& view, const engine::SceneParams* params) override;

private:
    void enter() override;
    void exit() override;
    void onBackKey() override { closeOverlay(); }

    void addCreatures(engine::Group& view);
    void addPanel(engine::Group& view);
    ToggleButton& addRow(engine::Group& panel, const std::string& word, double y, bool isOn,
                         std::function<void()> flip) const;
    void flipSound();
    void flipMusic();

    zel::ZelAudio& audio_;
    // Empty until onCreate has added the creatures; enter and exit rely on it being set.
    engine::Ref<SpiderDecor> spider_;
    engine::Ref<ToggleButton> soundToggle_;
    engine::Ref<ToggleButton> musicToggle_;
};

} // namespace game
