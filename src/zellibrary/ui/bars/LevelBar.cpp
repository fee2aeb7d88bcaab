/*
 * Shows a level as text beside a gauge whose fill slides along x behind a mask. A request for a
 * percentage starts a movement or, while `isBusy_` is set, waits in `actionBuffer_`. When the
 * tween ends, `arrive` clears the flag and runs the movement's own callback or else the oldest
 * waiting request, so movements follow one another without overlapping. `levelUp` chains two of
 * them, to 100 % and back to 0 %.
 */
#include "zellibrary/ui/bars/LevelBar.hpp"

#include "zellibrary/media/ZelAudio.hpp"
#include "zellibrary/ui/Extent.hpp"
#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"
#include "zellibrary/ui/images/MaskedFill.hpp"
#include "zellibrary/ui/text/TextFactory.hpp"

#include <fmt/format.h>

#include <cmath>
#include <span>
#include <utility>

namespace zel {
namespace {

using engine::DisplayObject;

constexpr std::string_view kFillTransition = "kFillTransition";
constexpr std::string_view kNoBackground =
    "ERROR : ZelStyle : newLevelBar - Cant find level bar background";
constexpr std::string_view kNoFill = "ERROR : ZelStyle : newLevelBar - Cant find level bar fill";
constexpr Milliseconds kTimePerPercent{12};
constexpr double kFullPercent = 100;

std::string levelString(int level) {
    return fmt::format("LEVEL {:02}", level);
}

/// Adds the background and the fill to the right of the bar's origin, and returns the fill's image.
DisplayObject& addGauge(const ZelUtil& art, engine::Group& bar, const LevelBarStyle& style,
                        const LevelBar::Options& options) {
    DisplayObject& background =
        *withErrorHeading(kNoBackground, [&] { return &addImage(art, bar, style.background); });
    // Half the width puts the left edge, not the centre, at `xOffset`: a width of 200 and an
    // offset of 5 give x = 105.
    background.setPosition({extentOf(background).width / 2 + options.xOffset, options.yOffset});

    MaskedFill& fill = *withErrorHeading(
        kNoFill, [&] { return &bar.add<MaskedFill>(art, std::span(&style.fill, 1), style.mask); });
    // With the background's position, the image's own x counts from the background's centre, as
    // `minX` and `maxX` do.
    fill.setPosition(background.position());
    return *fill.images().front();
}

} // namespace

LevelBar::LevelBar(UiContext& ui, const TextFactory& texts, ZelAudio& audio,
                   const LevelBarStyle& style, const Options& options)
    : AnimatedGroup(ui), TimerControls(ui.timers), audio_(audio),
      levelTextLabel_(
          texts.newText(*this, {.style = style.text,
                                .label = levelString(options.initialLevel),
                                .referencePoint = engine::ReferencePoint::CenterRight})),
      fill_(addGauge(ui.art, *this, style, options)), minX_(options.minX), maxX_(options.maxX),
      currentPercent_(options.initialPercent) {
    fill_.setX(minX_);
    setReferencePoint(engine::ReferencePoint::Center);
    setPosition({options.x.value_or(ui.screen.centerX), options.y.value_or(ui.screen.centerY)});
    // `currentPercent_` already holds this value, so the gain and the time are 0, but the bar
    // stays busy until the movement completes.
    setPercentComplete(options.initialPercent);
}

void LevelBar::setLevelString(int level) {
    levelTextLabel_.setTextInPlace(levelString(level));
}

void LevelBar::setPercentComplete(const Progress& progress) {
    if (isBusy_) {
        addCallbackToActionBuffer([this, progress] { setPercentComplete(progress); });
        return;
    }
    isBusy_ = true;
    cancelAllTransitions();
    stopAllTimers();
    // Stores the new percentage and yields the old one. From 25 to 75 the gain is 50 and the slide
    // takes 600 ms; with `minX_` -100 and `maxX_` 0 it ends at x = -25. A drop gives a negative
    // time.
    const double gain = progress.percent - std::exchange(currentPercent_, progress.percent);
    const double target = std::lerp(minX_, maxX_, progress.percent / kFullPercent);
    startTransition(kFillTransition, tweens().to(fill_, {.x = target},
                                                 {.time = kTimePerPercent * gain,
                                                  .onComplete = [this, progress](DisplayObject&) {
                                                      arrive(progress);
                                                  }}));
    startFillSound(progress);
}

void LevelBar::startFillSound(const Progress& progress) {
    if (progress.sound.empty()) {
        return;
    }
    // Sounds are stopped by title, so stopping the old one any later would cut the new one too.
    if (progress.sound == endingSound_) {
        stopEndingSound();
    }
    sounds_.insert(progress.sound);
    audio_.playSound(progress.sound, progress.soundVolume);
}

// The flag must fall before `next` runs, or a request made there would queue behind a movement
// that is already over. If `next` starts a movement with the same sound, `startFillSound` has
// stopped the old one and emptied `endingSound_`, so the last line leaves the new one playing.
void LevelBar::arrive(const Progress& progress) {
    isBusy_ = false;
    endingSound_ = progress.sound;
    if (const Callback next =
            progress.callback ? progress.callback : getCallbackFromActionBuffer()) {
        next();
    }
    stopEndingSound();
}

void LevelBar::stopEndingSound() {
    if (!endingSound_.empty()) {
        audio_.stopSound(std::exchange(endingSound_, {}));
    }
}

void LevelBar::levelUp(const LevelUp& request) {
    if (isBusy_) {
        addCallbackToActionBuffer([this, request] { levelUp(request); });
        return;
    }
    // Runs from `arrive`, when the bar is free, so the drop to 0 % starts at once. The bar is then
    // busy again before `request.callback` runs, and a request made there waits for the drop to
    // end.
    const auto startLevel = [this, request] {
        if (!request.sound.empty()) {
            audio_.playSound(request.sound, request.soundVolume);
        }
        setLevelString(request.level);
        setPercentComplete(0);
        if (request.callback) {
            request.callback();
        }
    };
    setPercentComplete({kFullPercent, startLevel, request.barSound, request.barSoundVolume});
}

void LevelBar::addCallbackToActionBuffer(Callback request) {
    actionBuffer_.push_back(std::move(request));
}

LevelBar::Callback LevelBar::getCallbackFromActionBuffer() {
    if (actionBuffer_.empty()) {
        return {};
    }
    Callback oldest = std::move(actionBuffer_.front());
    actionBuffer_.pop_front();
    return oldest;
}

// `sounds_` holds the titles from `startFillSound`; the sound that `levelUp` plays on a full bar
// is not recorded there.
void LevelBar::stopAllSounds() {
    for (const std::string& title : sounds_) {
        audio_.stopSound(title);
    }
}

void LevelBar::stop() {
    stopAllTimers();
    cancelAllTransitions();
    stopAllSounds();
    actionBuffer_.clear();
    // No movement is left to arrive, so without this every later request would only queue.
    isBusy_ = false;
}

void LevelBar::onRemoved() {
    AnimatedGroup::onRemoved();
    stopAllTimers();
    if (isBusy_) {
        stopAllSounds();
    }
}

} // namespace zel
