#include "game/Screens/ScreenPause/ScreenPause.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "game/Screens/Style/Style.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/media/ZelScreenDimensions.hpp"

#include <utility>

namespace game {
namespace {

constexpr engine::Color kDimming{0, 0, 0, 130};
constexpr double kRowHeight = 62;
constexpr Milliseconds kFadeOut = 500ms;

} // namespace

void ScreenPause::onCreate(engine::Group& view, const engine::SceneParams* /*params*/) {
    services_.style.addColorBackground(view, {.color = kDimming}).on<engine::TouchEvent>([] {
        return true;
    });
    services_.style.addScreenTitle(view, {.title = "Game Paused"});

    addButton(view, "btResume", "Resume", -1, [this] {
        post(resumeNotification);
        hide();
    });
    addButton(view, "btRestart", "Restart", 0, [this] {
        post(restartNotification);
        hide();
    });
    addButton(view, "btBack", "Exit", 1, [this] { post(exitGameNotification); });
}

void ScreenPause::onEnter(const engine::SceneParams* /*params*/) {
    backKey_ =
        services_.engine.events().listen<engine::KeyEvent>([this](const engine::KeyEvent& key) {
            if (key.isBackRelease()) {
                hide();
                post(resumeNotification);
            }
            return key.isBackRelease();
        });
}

/// Row 0 is the middle of the screen. The button acts once.
void ScreenPause::addButton(engine::Group& view, std::string id, std::string label, int row,
                            std::function<void()> action) {
    const auto onRelease = [this, action = std::move(action)](const zel::KitButton::Event& event) {
        services_.library.audio().playSound(kButtonSound1);
        action();
        event.target.onRelease = nullptr;
    };
    services_.style.addButton(view, {.id = std::move(id),
                                     .defaultImage = "bt2_notpressed",
                                     .overImage = "bt2_pressed",
                                     .label = std::move(label),
                                     .onRelease = onRelease,
                                     .y = services_.library.screen().centerY + row * kRowHeight});
}

void ScreenPause::post(zel::Notification<> notification) {
    services_.library.notifications().notify(notification);
}

void ScreenPause::hide() {
    services_.engine.scenes().hideOverlay({.effect = engine::Effect::Fade, .time = kFadeOut});
}

} // namespace game
