/*
 * Mixes the tracks of a recipe into one stereo sound. The tracks are added into a buffer longer
 * than the result, so that notes and room can ring on; that tail is then folded back into a loop,
 * or cut off behind a short fade. Normalising has to come last, because each earlier step can
 * change the peak.
 */
#include "sound/Mixer.hpp"

#include "sound/Room.hpp"

#include <algorithm>
#include <map>
#include <numbers>
#include <stdexcept>
#include <utility>

namespace bake::sound {
namespace {

constexpr double kRingOutSeconds = 2;
constexpr double kFadeOutSeconds = 0.04;

/// Plays each distinct note of a track once; a tune repeats most of them many times.
class NoteCache {
public:
    explicit NoteCache(const Track& track) : track_(track) {}

    // Pitch and steps suffice as the key because voice, step and gate are fixed for a track. The
    // reference stays valid as more notes are added, since std::map does not move its entries.
    const Samples& note(int pitch, int steps) {
        const auto [entry, isNew] = notes_.try_emplace({pitch, steps});
        if (isNew) {
            entry->second = playNote(track_.voice, pitch, steps * track_.step * track_.gate);
        }
        return entry->second;
    }

private:
    const Track& track_;
    std::map<std::pair<int, int>, Samples> notes_;
};

// Whatever would run past the end of the channel is dropped.
void addNote(Samples& channel, const Samples& note, std::size_t start, double gain) {
    for (std::size_t i = 0; i < note.size() && start + i < channel.size(); ++i) {
        channel[start + i] += note[i] * static_cast<float>(gain);
    }
}

void addTrack(Stereo& sound, const Track& track, double swing) {
    // Keeps the power equal across the pan: -1 gives angle 0 and the left channel alone, 0 gives
    // about 0.707 on both, and 1 the right alone.
    const double angle = (track.pan + 1) * std::numbers::pi / 4;
    NoteCache cache(track);
    for (const Chord& chord : track.score.chords) {
        // Swing delays only the odd steps: at 0.5, step 3 starts at 3.5 and step 2 stays put.
        const std::size_t start = sampleCount((chord.start + chord.start % 2 * swing) * track.step);
        const double gain = track.gain * chord.level;
        for (const int pitch : chord.pitches) {
            const Samples& note = cache.note(pitch, chord.length);
            addNote(sound.left, note, start, gain * std::cos(angle));
            addNote(sound.right, note, start, gain * std::sin(angle));
        }
    }
}

void wrapAround(Samples& channel, std::size_t length) {
    for (std::size_t i = length; i < channel.size(); ++i) {
        // The modulo lets a tail longer than the loop go round several times: with length 100,
        // sample 250 is added to 50.
        channel[i % length] += channel[i];
    }
}

void fadeOut(Samples& channel, std::size_t length) {
    const std::size_t fade = std::min(length, sampleCount(kFadeOutSeconds));
    for (std::size_t i = 0; i < fade; ++i) {
        // Counts back from the end, so the very last sample becomes 0.
        channel[length - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

float peakOf(const Samples& channel) {
    const auto [lowest, highest] = std::ranges::minmax(channel);
    return std::max(-lowest, highest);
}

void normalise(Stereo& sound, double peak) {
    const float loudest = std::max(peakOf(sound.left), peakOf(sound.right));
    // Also keeps the division below from dividing by zero.
    if (loudest == 0) {
        throw std::runtime_error("the sound is silent");
    }
    // One factor for both channels preserves the balance between them.
    for (Samples* channel : {&sound.left, &sound.right}) {
        for (float& sample : *channel) {
            sample *= static_cast<float>(peak) / loudest;
        }
    }
}

} // namespace

Stereo mix(const Recipe& recipe) {
    const std::size_t length = sampleCount(recipe.length);
    const Samples silence(length + sampleCount(kRingOutSeconds));
    Stereo sound{silence, silence};
    for (const Track& track : recipe.tracks) {
        addTrack(sound, track, recipe.swing);
    }
    addRoom(sound, recipe.room);
    for (Samples* channel : {&sound.left, &sound.right}) {
        if (recipe.loop) {
            wrapAround(*channel, length);
        } else {
            fadeOut(*channel, length);
        }
        channel->resize(length);
    }
    normalise(sound, recipe.peak);
    return sound;
}

} // namespace bake::sound
