#pragma once

#include "engine/audio/Audio.hpp"
#include "engine/core/Time.hpp"

#include <memory>
#include <optional>

namespace engine {

class Voice;

/// One play of a sound: how far it has come and how loud it is, by the game clock alone. With a
/// mixer it also has a voice, which follows it and decides nothing.
class Playback {
public:
    /// `mixer` may be null.
    Playback(std::shared_ptr<Sound> sound, const PlayOptions& options, const Clock& clock,
             Mixer* mixer);
    ~Playback();

    const Sound& sound() const { return *sound_; }
    bool isFadingOut() const { return fadeOut_.has_value(); }

    void setVolume(double volume);
    void setMaxVolume(double volume);
    void setPitch(double pitch);
    /// Tells whether that changed anything.
    bool setPaused(bool paused);
    void fadeOut(Milliseconds time);
    /// Lets the next play of a stream go on from here.
    void leaveCue();

    /// Tells whether the playback goes on; after false it is spent.
    bool advance();

private:
    struct FadeOut {
        Milliseconds start;
        Milliseconds length;
        double fromLevel;
    };

    void catchUp();
    bool isCutOff() const;
    bool hasPlayedThrough() const;
    double fadeLevel() const;
    double gain() const;
    void applyGain();

    std::shared_ptr<Sound> sound_;
    const Clock& clock_;
    Mixer* mixer_;
    int loops_;
    std::optional<Milliseconds> duration_;
    Milliseconds fadeIn_;
    std::optional<FadeOut> fadeOut_;
    double volume_ = 1;
    double maxVolume_ = 1;
    double pitch_ = 1;
    bool paused_ = false;
    Milliseconds caughtUpAt_;
    Milliseconds elapsed_{0}; ///< Game time spent playing.
    Milliseconds position_;   ///< In the sound's own time, through all its passes.
    std::unique_ptr<Voice> voice_;
};

} // namespace engine
