/*
 * Plays sounds on numbered channels, each a slot with its `Playback`, its completion callback and
 * its journal entry. `play` fills a slot; `stop`, or `advance` on finding the playback over,
 * empties it through `release`, which queues the callback instead of calling it. `advance`
 * delivers the queue at its end, so callbacks run when no loop over the channels is under way.
 * Without a mixer the same path runs with nothing to hear.
 */
#include "engine/audio/Audio.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/audio/Playback.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/core/Console.hpp"
#include "engine/core/Files.hpp"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

// Null means silence, chosen or forced. Only the speakers can fail that way, as `openLoopback`
// throws instead.
std::unique_ptr<Mixer> openMixer(AudioOutput output, Console& console) {
    if (output == AudioOutput::Silent) {
        return nullptr;
    }
    auto mixer = output == AudioOutput::Loopback ? Mixer::openLoopback() : Mixer::openSpeakers();
    if (!mixer) {
        console.print("No sound device was found; playing without sound.");
    }
    return mixer;
}

} // namespace

Audio::Audio(AudioOutput output, const Files& files, const Clock& clock, Console& console)
    : files_(files), clock_(clock), mixer_(openMixer(output, console)) {}

// Defined here, where `Mixer` and `Playback` are complete types. The slots are declared after
// `mixer_` and so are destroyed before it, while the device is still open.
Audio::~Audio() = default;

std::shared_ptr<Sound> Audio::loadSound(const std::string& file) {
    return std::make_shared<Sound>(file, files_.path(file, Directory::Resources),
                                   Sound::Kind::Effect);
}

std::shared_ptr<Sound> Audio::loadStream(const std::string& file) {
    return std::make_shared<Sound>(file, files_.path(file, Directory::Resources),
                                   Sound::Kind::Stream);
}

Channel Audio::play(const std::shared_ptr<Sound>& sound, PlayOptions options) {
    if (!sound) {
        return kNoChannel;
    }
    if (const Channel busy = sound->isStream() ? findChannel(sound.get()) : kNoChannel) {
        if (!playbackOn(busy)->isFadingOut()) {
            return kNoChannel;
        }
        // Frees the channel before a free one is sought, so the stream may get the same one back.
        // `leaveCue` is not called, so the new playback starts from the beginning.
        release(busy);
    }
    const Channel channel = options.channel == kNoChannel ? findChannel(nullptr) : options.channel;
    // With all channels taken `findChannel` gives 0, which `isChannel` rejects along with any
    // number out of range.
    if (!isChannel(channel) || playbackOn(channel)) {
        return kNoChannel;
    }
    // Braced initialisers run from left to right, so `Playback` has read the options before the
    // callback is moved out of them.
    slot(channel) = {.playback = std::make_unique<Playback>(sound, options, clock_, mixer_.get()),
                     .onComplete = std::move(options.onComplete),
                     .journalEntry = std::make_shared<Played>(Played{.file = sound->name()})};
    // The journal and the slot share the entry, so a later `setPitch` still shows in it until the
    // journal is taken.
    journal_.add(slot(channel).journalEntry);
    return channel;
}

void Audio::rewind(Sound& sound) {
    sound.setCue(0ms);
}

bool Audio::stop(Channel channel) {
    Playback* playback = playbackOn(channel);
    if (playback) {
        // The position has to be saved before `release` destroys the playback.
        playback->leaveCue();
        release(channel);
    }
    return playback != nullptr;
}

bool Audio::pause(Channel channel) {
    Playback* playback = playbackOn(channel);
    return playback && playback->setPaused(true);
}

bool Audio::resume(Channel channel) {
    Playback* playback = playbackOn(channel);
    return playback && playback->setPaused(false);
}

bool Audio::fadeOut(Channel channel, Milliseconds time) {
    Playback* playback = playbackOn(channel);
    if (playback) {
        // The channel stays taken during the fade; `advance` releases it when the fade is over.
        playback->fadeOut(time);
    }
    return playback != nullptr;
}

const Sound* Audio::soundOn(Channel channel) const {
    const Playback* playback = playbackOn(channel);
    return playback ? &playback->sound() : nullptr;
}

void Audio::setVolume(Channel channel, double volume) {
    if (Playback* playback = playbackOn(channel)) {
        playback->setVolume(volume);
    }
}

void Audio::setMaxVolume(Channel channel, double volume) {
    if (Playback* playback = playbackOn(channel)) {
        playback->setMaxVolume(volume);
    }
}

void Audio::setPitch(Channel channel, double pitch) {
    if (Playback* playback = playbackOn(channel)) {
        playback->setPitch(pitch);
        slot(channel).journalEntry->pitch = pitch;
    }
}

void Audio::setMasterVolume(double volume) {
    if (mixer_) {
        mixer_->setVolume(std::clamp(volume, 0.0, 1.0));
    }
}

void Audio::advance() {
    for (Channel channel = 1; channel <= kChannelCount; ++channel) {
        if (Playback* playback = playbackOn(channel); playback && !playback->advance()) {
            release(channel);
        }
    }
    if (mixer_) {
        // Comes after the playbacks, which may just have handed over voices that need feeding.
        mixer_->advance();
    }
    deliverCompletions();
}

void Audio::setSuspended(bool suspended) {
    if (mixer_) {
        mixer_->setSuspended(suspended);
    }
}

void Audio::clear() {
    // Slots are emptied without `release`, so their callbacks are dropped and not queued.
    slots_ = {};
    completions_.clear();
    if (mixer_) {
        mixer_->clear();
    }
}

void Audio::render(std::span<float> samples) {
    // The mixer may leave the samples untouched, and the caller must then get silence.
    std::ranges::fill(samples, 0.0F);
    if (mixer_) {
        mixer_->render(samples);
    }
}

std::vector<Audio::Played> Audio::takeJournal() {
    std::vector<Played> played;
    for (const auto& entry : journal_.take()) {
        played.push_back(*entry);
    }
    return played;
}

// Channel 1 lies at index 0. The number is not checked here, so callers make sure of it first, by
// `isChannel` or `playbackOn`.
Audio::Slot& Audio::slot(Channel channel) {
    return slots_[static_cast<std::size_t>(channel - 1)];
}

Playback* Audio::playbackOn(Channel channel) const {
    return isChannel(channel) ? slots_[static_cast<std::size_t>(channel - 1)].playback.get()
                              : nullptr;
}

Channel Audio::findChannel(const Sound* sound) const {
    for (Channel channel = 1; channel <= kChannelCount; ++channel) {
        // A free channel gives null, which is why searching for null finds the lowest free one.
        if (soundOn(channel) == sound) {
            return channel;
        }
    }
    return kNoChannel;
}

void Audio::release(Channel channel) {
    // The slot is empty before the old playback is destroyed.
    if (Slot released = std::exchange(slot(channel), {}); released.onComplete) {
        completions_.push_back(std::move(released.onComplete));
    }
}

/// Those that the callbacks bring about wait for the next frame; a callback may also clear them.
void Audio::deliverCompletions() {
    // The count is fixed at the start. With two callbacks queued, a third that the first one
    // causes is left for the next call, so callbacks that start and stop sounds cannot keep this
    // loop going.
    for (std::size_t due = completions_.size(); due > 0 && !completions_.empty(); --due) {
        // Moved out and popped before the call, since the callback may add to the queue or clear
        // it.
        const auto onComplete = std::move(completions_.front());
        completions_.pop_front();
        onComplete();
    }
}

} // namespace engine
