#pragma once

#include "engine/audio/Audio.hpp"
#include "zellibrary/core/Time.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zel {

class ZelSettingsFile;

struct SoundEntry {
    std::string file;
    std::vector<std::string> groups;
    /// Music: streamed, and governed by the music switch instead of the effects switch.
    bool isBackground = false;
    int loops = 0; ///< Repeats; -1 for ever.
    Milliseconds fadein{0};
    /// When set, `stopSound` fades the sound out instead of cutting it.
    std::optional<Milliseconds> fadeout;
    engine::Channel channel = engine::kNoChannel;
    std::optional<Milliseconds> duration;
};

/// Plays the game's sounds by title, and obeys the player's music and effects switches. The stop
/// operations return how many channels they cut; with `Dispose::Yes` they also unload the sound,
/// unless it is left to fade out.
class ZelAudio {
public:
    struct Config {
        std::map<std::string, SoundEntry, std::less<>> sounds;
        /// Play on although another application's audio was playing at the start.
        bool disableMixMode = false;
    };

    enum class Dispose { No, Yes };

    /// `givesWay` is whether this system expects the game to fall silent for audio that another
    /// application is playing now. Throws without a configuration.
    ZelAudio(engine::Audio& audio, ZelSettingsFile& settings, engine::Console& console,
             std::optional<Config> config, bool givesWay);

    /// Both read the switch from the settings anew.
    bool initEnableBgm() { return init(music_); }
    bool initEnableSfx() { return init(effects_); }
    bool getEnableBgm() const { return music_.isOn; }
    bool getEnableSfx() const { return effects_.isOn; }
    /// Both store the switch without saving; switching off stops what it governs.
    void setEnableBgm(bool on, bool force = false);
    void setEnableSfx(bool on, bool force = false);

    bool soundIsLoaded(std::string_view title) const { return loaded_.contains(title); }
    /// Null when the title was loaded already.
    std::shared_ptr<engine::Sound> loadSound(std::string_view title);
    void loadSoundGroup(std::string_view group);

    /// Nothing for an unknown title or when its switch is off; `kNoChannel` when the mixer refused.
    std::optional<engine::Channel> playSound(std::string_view title, double volume = 1,
                                             double pitch = 1,
                                             std::function<void()> onComplete = {});
    int stopSound(std::string_view title, Dispose dispose = Dispose::No);
    void stopWithFadeOut(std::string_view title, Milliseconds time, Dispose dispose = Dispose::No);
    void pauseSound(std::string_view title);
    void resumeSound(std::string_view title);
    /// Returns how many were resumed.
    int resumeChannels(std::span<const engine::Channel> channels);

    void pauseGroup(std::string_view group);
    void resumeGroup(std::string_view group);
    void stopGroup(std::string_view group);

    int stopBgm(Dispose dispose = Dispose::No) { return stopLoaded(true, dispose); }
    int stopSfx(Dispose dispose = Dispose::No) { return stopLoaded(false, dispose); }
    int stopAll(Dispose dispose = Dispose::No) { return stopBgm(dispose) + stopSfx(dispose); }

private:
    struct Switch {
        std::string_view settingsKey;
        bool isOn = true;
    };

    bool init(Switch& toggle);
    /// Whether the switch was written.
    bool set(Switch& toggle, bool on, bool force);
    const SoundEntry* entry(std::string_view title) const;
    std::vector<std::string_view> titlesIn(std::string_view group) const;
    std::vector<engine::Channel> channelsOf(std::string_view title) const;
    int stopLoaded(bool isBackground, Dispose dispose);

    engine::Audio& audio_;
    ZelSettingsFile& settings_;
    engine::Console& console_;
    Config config_;
    bool isMixMode_ = false;
    Switch music_{"kZelBgmEnabled"};
    Switch effects_{"kZelSfxEnabled"};
    std::map<std::string, std::shared_ptr<engine::Sound>, std::less<>> loaded_;
    std::map<engine::Channel, std::string> activeChannels_;
};

} // namespace zel
