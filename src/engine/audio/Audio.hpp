#pragma once

#include "engine/core/Journal.hpp"
#include "engine/core/Time.hpp"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

class Clock;
class Console;
class Files;
class Mixer;
class Playback;

/// A loaded sound or stream. It is unloaded when nobody holds it and no channel plays it.
class Sound;

/// From 1 to `Audio::kChannelCount`.
using Channel = int;
inline constexpr Channel kNoChannel = 0;

enum class AudioOutput {
    Speakers, ///< Falls back to `Silent`, after one line on the console, without a sound device.
    Loopback, ///< Mixed on demand, through `Audio::render`.
    Silent,   ///< Nothing is mixed, but channels play, fade and end on time.
};

struct PlayOptions {
    Channel channel = kNoChannel; ///< The lowest free one unless set.
    int loops = 0;                ///< Repeats after the first pass; -1 for ever.
    std::optional<Milliseconds> duration;
    Milliseconds fadeIn{0};
    /// When the playback ends or is stopped; called between other events.
    std::function<void()> onComplete;
};

/// The mixer. Channels keep time by the game clock, so a run is the same with any output.
class Audio {
public:
    static constexpr int kChannelCount = 32;

    struct Played {
        std::string file;
        double pitch = 1;
    };

    Audio(AudioOutput output, const Files& files, const Clock& clock, Console& console);
    ~Audio();

    /// `file` lies in the resource directory. Both throw when it cannot be decoded.
    std::shared_ptr<Sound> loadSound(const std::string& file);
    std::shared_ptr<Sound> loadStream(const std::string& file);

    /// Returns `kNoChannel` when no channel, or not the one asked for, is free. A stream plays on
    /// one channel at a time: asking for it again gives `kNoChannel`, unless it is fading out,
    /// which starts it afresh.
    Channel play(const std::shared_ptr<Sound>& sound, PlayOptions options = {});
    /// The next play of a stream starts from its beginning, and not from where `stop` left it.
    void rewind(Sound& sound);

    /// Each tells whether there was anything on the channel to act on.
    bool stop(Channel channel);
    bool pause(Channel channel);
    bool resume(Channel channel);
    bool fadeOut(Channel channel, Milliseconds time);
    /// What the channel holds, playing or paused; null when it is free.
    const Sound* soundOn(Channel channel) const;

    /// These three last until the channel's playback ends. A fade-in rises to the volume.
    void setVolume(Channel channel, double volume);
    void setMaxVolume(Channel channel, double volume);
    void setPitch(Channel channel, double pitch);
    void setMasterVolume(double volume);

    /// Lets another application's audio go on beside ours.
    void useAmbientMixMode() { ambient_ = true; }
    bool isAmbientMixMode() const { return ambient_; }

    // The host's side.

    /// Fades, ends and refills; once per frame.
    void advance();
    void setSuspended(bool suspended);
    /// Stops every channel without calling anybody back.
    void clear();
    /// With loopback output: mixes the next interleaved stereo samples, at 44100 Hz.
    void render(std::span<float> samples);
    /// What was started since the last call, oldest first; only the latest few thousand are kept.
    std::vector<Played> takeJournal();

private:
    struct Slot {
        std::unique_ptr<Playback> playback;
        std::function<void()> onComplete;
        std::shared_ptr<Played> journalEntry;
    };

    static bool isChannel(Channel channel) { return channel >= 1 && channel <= kChannelCount; }

    Slot& slot(Channel channel);
    /// Null for a free channel, and for a number that is none.
    Playback* playbackOn(Channel channel) const;
    /// The lowest channel that holds `sound`; for null, the lowest free one.
    Channel findChannel(const Sound* sound) const;
    void release(Channel channel);
    void deliverCompletions();

    const Files& files_;
    const Clock& clock_;
    std::unique_ptr<Mixer> mixer_; ///< Null with silent output.
    std::array<Slot, kChannelCount> slots_;
    std::deque<std::function<void()>> completions_;
    Journal<std::shared_ptr<Played>> journal_;
    bool ambient_ = false;
};

} // namespace engine
