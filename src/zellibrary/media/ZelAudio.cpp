/*
 * Links the titles of the configuration to loaded sounds and to the mixer's channels. playSound
 * checks the switch, loads the sound if need be, starts it and notes the channel in
 * activeChannels_, through which the operations by title find what to stop, pause or resume. A
 * sound that finishes by itself keeps its entry there until its title is stopped or its channel is
 * played on again, so the counts come from what the mixer reports and not from the number of
 * entries.
 */
#include "zellibrary/media/ZelAudio.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/Error.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/storage/ZelSettingsFile.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace zel {
namespace {

using engine::Channel;

constexpr std::string_view kModule = "ZelAudio";

// Checks the configuration inside the initializer list, because isMixMode_ is computed from
// config_ there.
ZelAudio::Config required(std::optional<ZelAudio::Config> config) {
    if (!config) {
        throw engine::Error("ERROR : ZelAudio - configZelAudio not found!");
    }
    return std::move(*config);
}

} // namespace

ZelAudio::ZelAudio(engine::Audio& audio, ZelSettingsFile& settings, engine::Console& console,
                   std::optional<Config> config, bool givesWay)
    : audio_(audio), settings_(settings), console_(console), config_(required(std::move(config))),
      isMixMode_(givesWay && !config_.disableMixMode) {
    if (isMixMode_) {
        audio.useAmbientMixMode();
    }
    // Needs isMixMode_, which turns both switches off whatever the settings hold.
    initEnableBgm();
    initEnableSfx();
    audio.setMasterVolume(1);
}

void ZelAudio::setEnableBgm(bool on, bool force) {
    // An unforced call that changes nothing stops nothing; with force, switching off stops the
    // music again even if the switch was off already.
    if (set(music_, on, force) && !on) {
        stopBgm();
    }
}

void ZelAudio::setEnableSfx(bool on, bool force) {
    if (set(effects_, on, force) && !on) {
        stopSfx();
    }
}

std::shared_ptr<engine::Sound> ZelAudio::loadSound(std::string_view title) {
    const SoundEntry* sound = entry(title);
    if (sound == nullptr || sound->file.empty()) {
        fail(kModule, "loadSound", "sound.file not found!");
    }
    // Keeps the handle that is loaded, which channels may still be playing.
    if (soundIsLoaded(title)) {
        return nullptr;
    }
    auto handle =
        sound->isBackground ? audio_.loadStream(sound->file) : audio_.loadSound(sound->file);
    loaded_.emplace(title, handle);
    return handle;
}

void ZelAudio::loadSoundGroup(std::string_view group) {
    for (const std::string_view title : titlesIn(group)) {
        loadSound(title);
    }
}

std::optional<Channel> ZelAudio::playSound(std::string_view title, double volume, double pitch,
                                           std::function<void()> onComplete) {
    const SoundEntry* sound = entry(title);
    if (sound == nullptr) {
        warn(console_, kModule, "playSound", fmt::format("sound not found for title '{}'!", title));
        return std::nullopt;
    }
    // Tested before loading, so a sound that is switched off is not loaded by an attempt to play
    // it.
    if (!(sound->isBackground ? music_ : effects_).isOn) {
        return std::nullopt;
    }
    if (!soundIsLoaded(title)) {
        warn(console_, kModule, "playSound",
             fmt::format("playing sound was not loaded (will load sound title: '{}')!", title));
        // Either adds the title to loaded_ or fails, so the lookup below finds it.
        loadSound(title);
    }
    const Channel channel =
        audio_.play(loaded_.find(title)->second, {.channel = sound->channel,
                                                  .loops = sound->loops,
                                                  .duration = sound->duration,
                                                  .fadeIn = sound->fadein,
                                                  .onComplete = std::move(onComplete)});
    // A refused sound stays loaded but gets no entry in activeChannels_.
    if (channel == engine::kNoChannel) {
        console_.print("WARNING: ZelAudio : playSound - Failed on Audio::play!");
        return channel;
    }
    // Replaces the title that last used this channel. A title can hold several channels, but a
    // channel has one title.
    activeChannels_[channel] = title;
    audio_.setVolume(channel, volume);
    audio_.setMaxVolume(channel, volume);
    audio_.setPitch(channel, pitch);
    return channel;
}

int ZelAudio::stopSound(std::string_view title, Dispose dispose) {
    // Returns 0 because fading channels are not cut, and hands dispose on, since a fade decides
    // differently about unloading.
    if (const SoundEntry* sound = entry(title); sound != nullptr && sound->fadeout) {
        stopWithFadeOut(title, *sound->fadeout, dispose);
        return 0;
    }
    int stopped = 0;
    // channelsOf returns a copy, so entries can be erased during the loop.
    for (const Channel channel : channelsOf(title)) {
        stopped += audio_.stop(channel) ? 1 : 0;
        activeChannels_.erase(channel);
    }
    if (dispose == Dispose::Yes) {
        loaded_.erase(std::string(title));
    } else if (const auto handle = loaded_.find(title); handle != loaded_.end()) {
        // Without this, a sound that is kept could resume from where it was cut when it is next
        // played.
        audio_.rewind(*handle->second);
    }
    return stopped;
}

void ZelAudio::stopWithFadeOut(std::string_view title, Milliseconds time, Dispose dispose) {
    const std::vector<Channel> channels = channelsOf(title);
    for (const Channel channel : channels) {
        audio_.fadeOut(channel, time);
        // Forgotten as soon as the fade begins: pausing or stopping by title no longer reaches
        // this channel.
        activeChannels_.erase(channel);
    }
    // The handle is dropped only if no channel was noted for the title; otherwise it stays loaded
    // for the fade.
    if (channels.empty() && dispose == Dispose::Yes) {
        loaded_.erase(std::string(title));
    }
}

void ZelAudio::pauseSound(std::string_view title) {
    for (const Channel channel : channelsOf(title)) {
        audio_.pause(channel);
    }
}

void ZelAudio::resumeSound(std::string_view title) {
    resumeChannels(channelsOf(title));
}

int ZelAudio::resumeChannels(std::span<const Channel> channels) {
    int resumed = 0;
    for (const Channel channel : channels) {
        resumed += audio_.resume(channel) ? 1 : 0;
    }
    return resumed;
}

void ZelAudio::pauseGroup(std::string_view group) {
    for (const std::string_view title : titlesIn(group)) {
        pauseSound(title);
    }
}

void ZelAudio::resumeGroup(std::string_view group) {
    for (const std::string_view title : titlesIn(group)) {
        resumeSound(title);
    }
}

void ZelAudio::stopGroup(std::string_view group) {
    for (const std::string_view title : titlesIn(group)) {
        stopSound(title);
    }
}

bool ZelAudio::init(Switch& toggle) {
    // In mix mode the stored value is not consulted. Elsewhere a setting that is absent or not a
    // boolean counts as on.
    toggle.isOn = !isMixMode_ && engine::asBool(settings_.read(toggle.settingsKey)).value_or(true);
    return toggle.isOn;
}

bool ZelAudio::set(Switch& toggle, bool on, bool force) {
    if (on == toggle.isOn && !force) {
        return false;
    }
    toggle.isOn = on;
    settings_.write(toggle.settingsKey, on);
    return true;
}

const SoundEntry* ZelAudio::entry(std::string_view title) const {
    const auto found = config_.sounds.find(title);
    return found == config_.sounds.end() ? nullptr : &found->second;
}

// The views point at the keys of config_.sounds, which must not change while they are in use.
std::vector<std::string_view> ZelAudio::titlesIn(std::string_view group) const {
    std::vector<std::string_view> titles;
    for (const auto& [title, sound] : config_.sounds) {
        if (std::ranges::find(sound.groups, group) != sound.groups.end()) {
            titles.emplace_back(title);
        }
    }
    return titles;
}

std::vector<Channel> ZelAudio::channelsOf(std::string_view title) const {
    std::vector<Channel> channels;
    for (const auto& [channel, playing] : activeChannels_) {
        if (playing == title) {
            channels.push_back(channel);
        }
    }
    return channels;
}

int ZelAudio::stopLoaded(bool isBackground, Dispose dispose) {
    int stopped = 0;
    // Walks the configuration and not loaded_, from which stopSound may erase. If two effects play
    // on one channel each and one has a fadeout, the result is 1.
    for (const auto& [title, sound] : config_.sounds) {
        if (sound.isBackground == isBackground && soundIsLoaded(title)) {
            stopped += stopSound(title, dispose);
        }
    }
    return stopped;
}

} // namespace zel
