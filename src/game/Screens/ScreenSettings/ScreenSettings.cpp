/*
 * Builds the options overlay and keeps its two switches in step with the audio settings. onCreate
 * starts each switch from the current setting; a press then runs a flip method, which inverts the
 * stored setting and shows the result on the switch. The spider is set moving by enter and stopped
 * by exit, and both need the object that onCreate made.
 */
#include "game/Screens/ScreenSettings/ScreenSettings.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Text.hpp"
#include "game/Constants.hpp"
#include "game/Screens/ScreenSettings/SpiderDecor.hpp"
#include "game/Screens/Style/Colors.hpp"
#include "game/Sprites/Sprites.hpp"
#include "zellibrary/ZelLibrary.hpp"
#include "zellibrary/media/ZelAudio.hpp"

#include <utility>

namespace game {
namespace {

constexpr double kSnakeInset = 20;
constexpr engine::Vec2 kSpiderInset{45, 25};

constexpr double kSoundRowY = -70;
constexpr double kMusicRowY = 0;
constexpr double kTuneY = 64;
constexpr double kWordSize = 25;
/// Where the words end, so that the two switches stand one above the other.
constexpr double kWordEndX = -20;
constexpr double kWordGap = 5;

} // namespace

ScreenSettings::ScreenSettings(const Services& services)
    : MenuScene(services), audio_(services.library.audio()) {
    audio_.loadSoundGroup(kGeneralSoundGroup);
}

void ScreenSettings::onCreate(engine::Group& view, const engine::SceneParams* /*params*/) {
    // Later pieces are stacked over earlier ones, so the forest comes first and the panel last.
    addForest(view);
    addCreatures(view);
    addFoliage(view);
    services_.style.addScreenTitle(view, {.title = "Options"});
    placeLeft(addButton(view, {.label = "Back"}, [this] { closeOverlay(); }));
    addPanel(view);
}

void ScreenSettings::enter() {
    spider_->startAnimate();
}

void ScreenSettings::exit() {
    spider_->stopAnimate();
}

void ScreenSettings::addCreatures(engine::Group& view) {
    const SpriteEnemy& enemies = services_.sprites.enemy;
    auto& snake = enemies.spriteForId(view, EnemyIdSnake);
    snake.setReferencePoint(engine::ReferencePoint::BottomRight);
    snake.setPosition({screen_.screenRight - kSnakeInset, screen_.screenBottom - kSnakeInset});

    spider_ = view.add<SpiderDecor>(enemies, services_.library.transitions());
    spider_->setPosition(engine::Vec2{screen_.screenLeft, screen_.screenTop} + kSpiderInset);
}

void ScreenSettings::addPanel(engine::Group& view) {
    auto& panel = view.add<engine::Group>();
    // The panel's children are placed relative to its middle, so the sound row is 70 above the
    // screen's centre and the music row is level with it.
    panel.setPosition(screen_.center());
    services_.library.art().addFrame(panel, services_.style.generalSheet(), "bg_overlay");
    panel.add<engine::Image>(within(generalResourcesFolder, "tune.png")).setY(kTuneY);
    soundToggle_ =
        addRow(panel, "Sound", kSoundRowY, audio_.getEnableSfx(), [this] { flipSound(); });
    musicToggle_ =
        addRow(panel, "Music", kMusicRowY, audio_.getEnableBgm(), [this] { flipMusic(); });
}

ToggleButton& ScreenSettings::addRow(engine::Group& panel, const std::string& word, double y,
                                     bool isOn, std::function<void()> flip) const {
    // Both coordinates are given as 0 because an absent one would fall back to the screen's
    // centre, which has no meaning inside the toggle.
    ButtonOptions on{.label = "On",
                     .onRelease = [flip = std::move(flip)](const auto&) { flip(); },
                     .x = 0,
                     .y = 0};
    // The copy carries the same handler, so a release of either button runs the same flip.
    ButtonOptions off = on;
    off.label = "Off";

    auto& text = panel.add<engine::Text>(
        word, engine::TextOptions{
                  .font = std::string(Style::defaultFont), .size = kWordSize, .color = kCream});
    text.setReferencePoint(engine::ReferencePoint::CenterRight);
    text.setPosition({kWordEndX, y});

    // Half the width is added to get from the switch's left edge, at -20 + 5 = -15, to its centre.
    // With the default yOffset of -5, the sound switch goes to y = -70 + 5 = -65, which leaves its
    // label at -70.
    auto& toggle =
        services_.style.addToggleButton(panel, {.onButton = on, .offButton = off, .isOn = isOn});
    // The switch's label, which sits above its centre, is in line with the word.
    toggle.setPosition({kWordEndX + kWordGap + toggle.width() / 2, y - on.yOffset});
    return toggle;
}

// The new state is the opposite of what the audio reports, not of what the switch shows, so the
// setting stays the one source. It is stored before the click is requested, so that the click
// comes under the new setting.
void ScreenSettings::flipSound() {
    const bool isOn = !audio_.getEnableSfx();
    audio_.setEnableSfx(isOn);
    audio_.playSound(kButtonSound2);
    soundToggle_->setIsOn(isOn);
}

void ScreenSettings::flipMusic() {
    const bool isOn = !audio_.getEnableBgm();
    audio_.setEnableBgm(isOn);
    audio_.playSound(kButtonSound2);
    musicToggle_->setIsOn(isOn);
    // Requested last, once the new setting is in place, whichever way the switch went.
    audio_.playSound(kBGMGame);
}

} // namespace game
