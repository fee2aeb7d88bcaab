/*
 * Gives the menus their shared behaviour: who may react to input, the common scenery, and buttons
 * in the bottom corners. The subscription to key events doubles as the state "in charge": entry
 * and the end of an overlay renew it, exit and the start of an overlay cancel it, and buttons ask
 * whether it is active. Derived menus fill in enter(), exit() and onBackKey(), as the scene
 * callbacks themselves are final.
 */
#include "game/Screens/MenuScene.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Events.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/display/Image.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Constants.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/media/ZelAudio.hpp"

#include <utility>

namespace game {
namespace {

constexpr double kTopLeavesOffset = -60;
constexpr double kBottomLeavesOffset = -10;
/// Between a button and the screen's edge, and between two buttons.
constexpr double kButtonMargin = 6;
constexpr double kButtonGap = 2;
constexpr Milliseconds kOverlayOpenTime = 400ms;
constexpr Milliseconds kOverlayCloseTime = 500ms;

} // namespace

MenuScene::MenuScene(const Services& services)
    : services_(services), screen_(services.library.screen()) {}

void MenuScene::onEnter(const engine::SceneParams* /*params*/) {
    // Comes before enter(), so that an overlay which begins during enter() can take the charge
    // away again. The other way round, the menu would be in charge beneath it.
    takeCharge();
    enter();
}

void MenuScene::onExit() {
    // Cancelled first, so buttons and back key are already dead while the derived menu's exit()
    // runs.
    backKey_.cancel();
    exit();
}

void MenuScene::onOverlayBegan(std::string_view /*overlayName*/) {
    backKey_.cancel();
}

void MenuScene::onOverlayEnded(std::string_view /*overlayName*/) {
    takeCharge();
}

// Assigning the new subscription replaces the one in backKey_, so a menu holds one at most. The
// handler answers true for a released back key, whatever onBackKey() does, and false for any other
// key.
void MenuScene::takeCharge() {
    backKey_ =
        services_.engine.events().listen<engine::KeyEvent>([this](const engine::KeyEvent& key) {
            if (key.isBackRelease()) {
                onBackKey();
            }
            return key.isBackRelease();
        });
}

void MenuScene::addForest(engine::Group& view) const {
    view.add<engine::Image>(within(generalResourcesFolder, "bg.jpg"), screen_.size())
        .setPosition(screen_.center());
}

void MenuScene::addFoliage(engine::Group& view) const {
    const auto leaves = [this](const char* frame, double offset) {
        return BorderPiece{.imageName = frame,
                           .tiled = {{.tileOffsetX = offset, .width = screen_.screenWidth}}};
    };
    services_.style.addBorder(view, {.topBorder = leaves("border_top", kTopLeavesOffset),
                                     .bottomBorder = leaves("border_bottom", kBottomLeavesOffset),
                                     .bottomRightCorner = {{.imageName = "corner_botright"}},
                                     .bottomLeftCorner = {{.imageName = "corner_botleft"}}});
}

zel::KitButton& MenuScene::addButton(engine::Group& view, ButtonOptions options,
                                     std::function<void()> action) const {
    // A finger that is already on a button keeps it, also once the back key has begun a change.
    options.onRelease = [this, action = std::move(action)](const zel::KitButton::Event&) {
        // Asked at the release, not when the button is made or pressed, so a press that began
        // before an overlay came up does nothing if it ends beneath it.
        if (isInCharge()) {
            playButtonSound();
            action();
        }
    };
    return services_.style.addButton(view, options);
}

void MenuScene::placeLeft(engine::DisplayObject& button, int row) const {
    button.setPosition(
        {screen_.screenLeft + kButtonMargin + button.width() / 2, yOfRow(button, row)});
}

void MenuScene::placeRight(engine::DisplayObject& button, int row) const {
    button.setPosition(
        {screen_.screenRight - kButtonMargin - button.width() / 2, yOfRow(button, row)});
}

// Positions are those of a button's centre, hence the half height. For a height of 40, row 0 lies
// 6 + 20 = 26 above the bottom edge and row 1 another 40 + 2 higher, at 68. The step uses this
// button's own height, so rows line up only among buttons of equal height.
double MenuScene::yOfRow(const engine::DisplayObject& button, int row) const {
    return screen_.screenBottom - kButtonMargin - button.height() / 2 -
           row * (button.height() + kButtonGap);
}

void MenuScene::playButtonSound() const {
    services_.library.audio().playSound(kButtonSound1);
}

void MenuScene::logEvent(std::string_view name) const {
    services_.engine.analytics().logEvent(name);
}

// The overlay is modal, and its start reaches this menu through onOverlayBegan, which is where the
// charge is given up, not here.
void MenuScene::openOverlay(std::string_view name) const {
    services_.engine.scenes().showOverlay(
        name, {.effect = engine::Effect::Fade, .time = kOverlayOpenTime, .isModal = true});
}

void MenuScene::closeOverlay() const {
    services_.engine.scenes().hideOverlay(
        {.effect = engine::Effect::Fade, .time = kOverlayCloseTime});
}

} // namespace game
