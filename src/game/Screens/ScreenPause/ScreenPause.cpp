/*
 * Builds the pause overlay: a dimmed background, a title and three stacked buttons. Each button's
 * callback turns a press into a notification, which post sends through the library, so the overlay
 * does not touch the run itself. Resume and restart also close the overlay, and the back key
 * resumes as well.
 */
#include "game/Screens/ScreenPause/ScreenPause.hpp"

#include "engine/display/Rect.hpp"
#include "game/Constants.hpp"
#include "game/Screens/Style/Style.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/media/ZelScreenDimensions.hpp"

#include <utility>

namespace game {
namespace {

constexpr engine::Color kDimming{0, 0, 0, 130};
constexpr double kRowHeight = 62;

} // namespace

void ScreenPause::onCreate(engine::Group& view, const engine::SceneParams* /*params*/) {
    // Answering true claims every touch, so that none goes on to what lies under the dimming.
    services_.style.addColorBackground(view, {.color = kDimming}).on<engine::TouchEvent>([] {
        return true;
    });
    services_.style.addScreenTitle(view, {.title = "Game Paused"});

    addChoice(view, "btResume", "Resume", -1, [this] {
        post(resumeNotification);
        closeOverlay();
    });
    addChoice(view, "btRestart", "Restart", 0, [this] {
        post(restartNotification);
        closeOverlay();
    });
    addChoice(view, "btBack", "Exit", 1, [this] { post(exitGameNotification); });
}

void ScreenPause::onBackKey() {
    closeOverlay();
    post(resumeNotification);
}

// Rows are 62 apart: row -1 sits at centerY - 62 and row 1 at centerY + 62.
void ScreenPause::addChoice(engine::Group& view, std::string id, std::string label, int row,
                            std::function<void()> action) const {
    addButton(view,
              {.id = std::move(id),
               .defaultImage = "bt2_notpressed",
               .overImage = "bt2_pressed",
               .label = std::move(label),
               .y = screen_.centerY + row * kRowHeight},
              std::move(action));
}

void ScreenPause::post(zel::Notification<> notification) const {
    services_.library.notifications().notify(notification);
}

} // namespace game
