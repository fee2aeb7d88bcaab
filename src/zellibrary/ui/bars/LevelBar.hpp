#pragma once

#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/ui/AnimatedGroup.hpp"
#include "zellibrary/ui/bars/LevelBarStyle.hpp"

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>

namespace zel {

class TextFactory;
class TextGroup;
class ZelAudio;

/// "LEVEL 07" and a gauge of the way to the next level. `ZelStyle::newLevelBar` makes one.
///
/// A request that comes while the fill moves waits in a queue. The queue moves on whenever a
/// movement without a callback ends. A new bar is busy for one frame, with its initial percentage.
class LevelBar : public AnimatedGroup, public TimerControls {
public:
    using Callback = std::function<void()>;

    struct Options {
        StyleRef<LevelBarStyle> style = 1;
        int initialLevel = 1;
        double initialPercent = 0;
        /// Absent: the centre of the screen.
        std::optional<double> x;
        std::optional<double> y;
        /// From the end of the text to the middle of the background's left edge.
        double xOffset = 5;
        double yOffset = -3;
        /// The fill's x at 0 % and at 100 %, from the background's centre.
        double minX = 0;
        double maxX = 0;
    };

    struct Progress {
        double percent = 0;
        Callback callback;
        /// The title of a sound that plays while the fill moves; empty for none.
        std::string sound;
        double soundVolume = 1;
    };

    struct LevelUp {
        int level = 1;
        Callback callback;
        /// Plays when the bar is full.
        std::string sound;
        double soundVolume = 1;
        /// Plays while it fills.
        std::string barSound;
        double barSoundVolume = 1;
    };

    LevelBar(UiContext& ui, const TextFactory& texts, ZelAudio& audio, const LevelBarStyle& style,
             const Options& options);

    TextGroup& levelTextLabel() const { return levelTextLabel_; }
    DisplayObject& fill() const { return fill_; }
    bool isBusy() const { return isBusy_; }
    /// The last percentage that the fill set out for.
    double currentPercent() const { return currentPercent_; }
    /// The fill's x at 0 % and at 100 %.
    double minX() const { return minX_; }
    double maxX() const { return maxX_; }
    /// The requests that wait, oldest first.
    const std::deque<Callback>& actionBuffer() const { return actionBuffer_; }

    void setLevelString(int level);

    /// Slides up at 12 ms to a percent, and jumps down at the next frame.
    void setPercentComplete(const Progress& progress);
    void setPercentComplete(double percent, const Callback& callback = {}) {
        setPercentComplete({.percent = percent, .callback = callback});
    }

    /// Fills the bar, shows the level, starts again from 0 % and then calls back.
    void levelUp(const LevelUp& request);
    void levelUp(int level, const Callback& callback = {}) {
        levelUp({.level = level, .callback = callback});
    }

    void addCallbackToActionBuffer(Callback request);
    /// Takes the oldest request out of the queue; empty when none waits.
    Callback getCallbackFromActionBuffer();

    /// Stops every fill sound that this bar has ever played.
    void stopAllSounds();
    /// Leaves the fill where it is, and drops the requests that wait, with their callbacks.
    void stop();

private:
    void onRemoved() override;
    void startFillSound(const Progress& progress);
    void arrive(const Progress& progress);
    void stopEndingSound();

    ZelAudio& audio_;
    TextGroup& levelTextLabel_;
    DisplayObject& fill_;
    double minX_;
    double maxX_;
    double currentPercent_;
    bool isBusy_ = false;
    std::deque<Callback> actionBuffer_;
    std::set<std::string> sounds_;
    /// That of the movement which has just ended, while its callback or the next request runs.
    std::string endingSound_;
};

} // namespace zel
