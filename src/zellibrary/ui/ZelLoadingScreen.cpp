/*
 * Covers a scene change on iOS and Android with a launch image and a progress bar; on other
 * platforms it goes straight to the scene. The bar is a tween that lasts loadTime and does not
 * measure the loading. When it is full, its callback goes to the scene and removes the screen. The
 * group made in gotoSceneWithLoading holds both the image and the bar, so removing it clears
 * everything.
 */
#include "zellibrary/ui/ZelLoadingScreen.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"
#include "engine/scene/SceneManager.hpp"
#include "zellibrary/core/ZelTable.hpp"
#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/LaunchImages.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <array>
#include <cstddef>
#include <functional>
#include <utility>

namespace zel {
namespace {

// The last two are listed twice, to come up twice as often.
constexpr std::array kMessages{
    "Generating assets of the secret enemy.",
    "We love cats!",
    "Loading time, loading time everywhere!",
    "Searching for Llamas...",
    "Animating animations.",
    "1, 2, 3, sound testing...",
    "Trying to understand the game's code.",
    "Coming up with new loading messages.",
    "Tell me more about yourself.",
    "Coming up with new loading messages.",
    "Tell me more about yourself.",
};

constexpr double kBarDrop = 100;
constexpr engine::Size kFrameSize{204, 20};
constexpr engine::Size kTrackSize{200, 15};
constexpr engine::Size kEmptyFillSize{10, 15};
constexpr double kEmptyFillX = -98;
constexpr double kCornerRadius = 8;
constexpr double kTrackAlpha = 0.7;
constexpr double kMessageSize = 11;
constexpr engine::Color kBarColor{220, 220, 220};
constexpr engine::Color kMessageColor{75, 75, 75};
constexpr Milliseconds kFadeInTime = 250ms;

/// Fades in, and fills from the left.
class ProgressBar : public engine::Group {
public:
    ProgressBar(UiContext& ui, const ZelLoadingScreen::Options& options,
                std::function<void()> onFull)
        : Group(ui.display) {
        // The order of adding is the order of stacking: frame, track, fill, then the message on
        // top.
        addPlate(kFrameSize, kBarColor);
        addPlate(kTrackSize, engine::kWhite).setAlpha(kTrackAlpha);
        auto& fill = addPlate(kEmptyFillSize, kBarColor);
        fill.setX(kEmptyFillX);
        const engine::TextOptions style{
            .font = options.textFont, .size = kMessageSize, .color = kMessageColor};
        add<engine::Text>(table::sortElem(kMessages, ui.random), style).setPosition({});

        // Each coordinate falls back on its own, so a caller may give just one of them.
        setPosition({options.barX.value_or(ui.screen.centerX),
                     options.barY.value_or(ui.screen.centerY + kBarDrop)});
        // The whole group starts transparent, so its plates and message fade in together.
        setAlpha(0);
        ui.transitions.to(*this, {.alpha = 1}, {.time = kFadeInTime});
        // The fill is placed by its centre, so x and width have to move together. Its left edge
        // goes from -103 to -100 while its right edge goes from -93 to 100, which looks like
        // growth to the right.
        ui.transitions.to(fill, {.x = 0, .width = kTrackSize.width},
                          {.time = options.loadTime, .onComplete = std::move(onFull)});
    }

private:
    engine::Rect& addPlate(engine::Size size, engine::Color color) {
        auto& plate = add<engine::Rect>(engine::Bounds::fromCenter({}, size), kCornerRadius);
        plate.setFillColor(color);
        return plate;
    }
};

} // namespace

void ZelLoadingScreen::gotoSceneWithLoading(std::string_view sceneName) {
    gotoSceneWithLoading(sceneName, {});
}

void ZelLoadingScreen::gotoSceneWithLoading(std::string_view sceneName, const Options& options) {
    if (!ui_.platform.ios && !ui_.platform.android) {
        scenes_.gotoScene(sceneName);
        return;
    }
    // The reference is about to be overwritten, so the earlier screen has to be removed while it
    // can still be reached.
    screen_.remove();
    auto& screen = ui_.display.add<engine::Group>();
    screen_ = screen;
    addLaunchImage(screen);
    screen.add<ProgressBar>(ui_, options,
                            [&scenes = scenes_, &screen, name = std::string(sceneName)] {
                                // The scene is requested first, while the screen still covers the
                                // display.
                                scenes.gotoScene(name);
                                screen.removeSelf();
                            });
    // Loading is asked for once the screen and its tweens exist, ahead of the gotoScene call that
    // the full bar makes.
    scenes_.loadScene(sceneName);
}

void ZelLoadingScreen::addLaunchImage(engine::Group& screen) const {
    // The candidates come best first and the first one that exists is used. If none does, the bar
    // appears without a picture.
    for (const LaunchImage& candidate : launchImagesFor(ui_.platform, ui_.display.screen())) {
        const std::string file = std::string(kLaunchImagesFolder).append(candidate.file);
        if (ui_.display.hasImage(file)) {
            auto& image = screen.add<engine::Image>(file, candidate.size);
            image.setPosition(ui_.screen.center());
            image.setRotation(candidate.rotation);
            return;
        }
    }
}

} // namespace zel
