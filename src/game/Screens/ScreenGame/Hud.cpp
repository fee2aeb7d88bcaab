/*
 * Builds the display that lies over the game: a score panel with the pause button, the hearts, the
 * combo horn and the boss bar, all placed from the screen's edges or centre. After construction it
 * is driven by notifications, which are passed on to the child that shows them. The subscriptions
 * live in `listeners_` and end when the group is removed. Pausing goes the other way: the button
 * opens the overlay and posts a notification, which the display itself also hears.
 */
#include "game/Screens/ScreenGame/Hud.hpp"

#include "engine/Engine.hpp"
#include "engine/display/Rect.hpp"
#include "engine/scene/SceneManager.hpp"
#include "game/Screens/ScreenGame/BossEvents.hpp"
#include "game/Screens/ScreenGame/GameConfiguration.hpp"
#include "game/Screens/ScreenGame/Hud/BossBar.hpp"
#include "game/Screens/ScreenGame/Hud/ComboHorn.hpp"
#include "game/Screens/ScreenGame/Hud/Hearts.hpp"
#include "game/Screens/Style/Style.hpp"
#include "game/Services.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/media/AutoAlignText.hpp"
#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <string>

namespace game {
namespace {

using engine::Vec2;

// From the top left corner of the screen.
constexpr engine::Bounds kPanel{4, 4, 112, 42};
constexpr Vec2 kPauseButton{23, 23};
constexpr Vec2 kScoreText{45, 22};
// The same x as the pause button, so the hearts hang in a column below it.
constexpr Vec2 kFirstHeart{23, 61};

constexpr double kPanelCornerRadius = 12;
constexpr engine::Color kPanelColor{0, 0, 0, 130};
constexpr double kScoreSize = 20;
/// From the centre of the screen.
constexpr double kBossBarX = -70;
constexpr Milliseconds kPauseFadeIn = 400ms;

Vec2 topLeft(const zel::ZelScreenDimensions& screen) {
    return {screen.screenLeft, screen.screenTop};
}

} // namespace

Hud::Hud(const Services& services, const GameConfiguration& configuration)
    : Group(services.engine.display()), ui_(services.library.ui()),
      scenes_(services.engine.scenes()), notifications_(services.library.notifications()),
      audio_(services.library.audio()) {
    const zel::ZelScreenDimensions& screen = ui_.screen;
    const zel::Sheet sheet = loadGameSheet(ui_.art, "Hud-sheet");
    // Must come before the boss bar, which takes its y from `pauseButton_`.
    addScorePanel(services, sheet);

    lives_ = &add<Hearts>(ui_.art, sheet, configuration.livesCount);
    lives_->setPosition(topLeft(screen) + kFirstHeart);

    combo_ = &add<ComboHorn>(ui_.art, sheet, configuration.maxCombo);
    combo_->setCombo(configuration.combo);
    // Pinned by its top right corner, the horn stays flush with the screen's corner whatever its
    // size.
    combo_->setReferencePoint(engine::ReferencePoint::TopRight);
    combo_->setPosition({screen.screenRight, screen.screenTop});

    bossTimer_ = &add<BossBar>(ui_.tweens, services.sprites.character, configuration.characterName);
    bossTimer_->setPosition({screen.centerX + kBossBarX, pauseButton_->y()});

    // Comes last because the callbacks reach the children through pointers that are null until
    // they are added.
    addEventListeners();
}

void Hud::addScorePanel(const Services& services, const zel::Sheet& sheet) {
    const Vec2 corner = topLeft(ui_.screen);
    auto& panel = add<engine::Rect>(kPanel, kPanelCornerRadius);
    panel.setFillColor(kPanelColor);
    panel.translate(corner);

    pauseButton_ = &services.style.addButton(*this, {.id = "btPause",
                                                     .defaultImage = "bt_pause_notpressed",
                                                     .overImage = "bt_pause_pressed",
                                                     .sheet = {sheet.imageSheet, sheet.sheetInfo}});
    pauseButton_->setPosition(corner + kPauseButton);

    scoreText_ = &add<zel::AutoAlignText>(
        "0", engine::TextOptions{.font = std::string(kGameFont), .size = kScoreSize});
    // Anchored at its left edge, the number grows to the right, away from the button.
    scoreText_->setReferencePoint(engine::ReferencePoint::CenterLeft);
    scoreText_->setPosition(corner + kScoreText);
}

// The boss bar is not stopped here but by the observer of `pauseNotification`, so a pause posted
// from elsewhere stops it as well.
void Hud::pauseGame() {
    audio_.playSound(kButtonSound1);
    scenes_.showOverlay(pauseSceneName,
                        {.effect = engine::Effect::Fade, .time = kPauseFadeIn, .isModal = true});
    notifications_.notify(pauseNotification);
}

void Hud::addEventListeners() {
    // Without this, a second call would leave two observers for each notification.
    removeEventListeners();
    // Keeps the subscription, since the callbacks capture `this` and must not outlive the display.
    const auto observe = [this](auto notification, auto callback) {
        listeners_.push_back(notifications_.registerObserver(notification, callback));
    };
    observe(scoreChangedNotification, [this](double score) { updateScoreText(score); });
    observe(livesChangedNotification, [this](int lives) { lives_->setLives(lives); });
    observe(comboChangedNotification, [this](int value) { combo_->setCombo(value); });
    observe(comboCompletedNotification, [this] { combo_->complete(); });
    observe(pauseNotification, [this] { bossTimer_->pauseBossTimer(); });
    observe(resumeNotification, [this] { bossTimer_->resumeBossTimer(); });
    // This one arrives as a typed event and not as a notification, but its subscription is kept
    // and dropped with the others.
    listeners_.push_back(
        ui_.events.listen<BossTimerStarted>([this] { bossTimer_->restartBossTimer(); }));
    pauseButton_->onRelease = [this](const zel::KitButton::Event&) { pauseGame(); };
}

// A press that began before the scene was left still ends on the button.
void Hud::removeEventListeners() {
    listeners_.clear();
    // The button's callback is not a subscription, so clearing the list does not reach it.
    pauseButton_->onRelease = nullptr;
}

void Hud::updateScoreText(double score) {
    // The cast drops the fraction, so 129.9 shows as 129; given the double, `std::to_string` would
    // print decimals.
    scoreText_->setText(std::to_string(static_cast<long long>(score)));
}

} // namespace game
