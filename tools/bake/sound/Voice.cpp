/*
 * Renders one note of a voice into a buffer as long as the hold and the release together. The
 * frequency at each sample is worked out once and shared by the partials, which add themselves to
 * the buffer one after another, followed by the noise. The loudness is shaped last, because it
 * multiplies whatever the buffer holds by then.
 */
#include "sound/Voice.hpp"

#include <algorithm>
#include <numbers>
#include <random>

namespace bake::sound {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
constexpr double kConcertPitch = 440;
constexpr double kSemitonesPerOctave = 12;
/// Partials above this are dropped, so that none folds back as a false note.
constexpr double kHighestFrequency = 16000;

double secondsAt(std::size_t sample) {
    return static_cast<double>(sample) / kSampleRate;
}

double progressAt(std::size_t sample, std::size_t count) {
    return static_cast<double>(sample) / static_cast<double>(count);
}

// The factor that, applied once per sample, leaves 1/e after `decay` seconds. For 0.5 s that takes
// 22050 samples. A decay of 0 gives the factor 1, which holds the level.
double decayPerSample(double decay) {
    return decay > 0 ? std::exp(-1 / (decay * kSampleRate)) : 1;
}

double smoothStep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

/// A state-variable band-pass filter, which stays stable while its centre sweeps.
class BandPass {
public:
    explicit BandPass(double sharpness) : damping_(1 / sharpness) {}

    // Must be called once per sample and in order, as `band_` and `low_` carry the filter's state
    // from one call to the next.
    double filter(double input, double centre) {
        // The limit on the centre keeps the tangent well below its pole, which lies at half the
        // sample rate.
        const double g = std::tan(kTurn / 2 * std::min(centre, kHighestFrequency) / kSampleRate);
        const double band = (band_ + g * (input - low_)) / (1 + g * (g + damping_));
        band_ = 2 * band - band_;
        low_ += 2 * g * band;
        // The damping cancels the gain at the centre, so a sharper band is narrower but no louder
        // there.
        return band * damping_;
    }

private:
    double damping_;
    double band_ = 0;
    double low_ = 0;
};

std::vector<double> frequencies(const Voice& voice, int pitch, std::size_t count) {
    std::vector<double> result(count);
    for (std::size_t i = 0; i < count; ++i) {
        const double vibrato =
            voice.vibrato.depth * std::sin(kTurn * voice.vibrato.rate * secondsAt(i));
        // Bend and vibrato are added in semitones, before the power of two, so they span the same
        // interval at any pitch.
        const double semitones = pitch + voice.bend.at(progressAt(i, count)) + vibrato;
        result[i] = kConcertPitch * std::exp2(semitones / kSemitonesPerOctave);
    }
    return result;
}

void addPartial(Samples& note, const Partial& partial, const std::vector<double>& fundamental) {
    const double decay = decayPerSample(partial.decay);
    double level = partial.level;
    double phase = 0;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double frequency = fundamental[i] * partial.ratio;
        // A partial that is too high falls silent, but its phase and decay run on, so it comes
        // back in its place if the note bends down again.
        if (frequency < kHighestFrequency) {
            note[i] += static_cast<float>(level * std::sin(phase));
        }
        // The phase is summed up step by step because the frequency varies; frequency times
        // elapsed time would jump with each change.
        phase += kTurn * frequency / kSampleRate;
        level *= decay;
    }
}

void addNoise(Samples& note, const Noise& noise) {
    std::mt19937 random; // The default seed makes every bake the same.
    BandPass band(noise.sharpness);
    const double decay = decayPerSample(noise.decay);
    double level = noise.level;
    for (std::size_t i = 0; i < note.size(); ++i) {
        const double white = 2 * static_cast<double>(random()) / std::mt19937::max() - 1;
        const double centre = noise.centre.at(progressAt(i, note.size()));
        note[i] += static_cast<float>(level * band.filter(white, centre));
        level *= decay;
    }
}

void shapeLoudness(Samples& note, const Voice& voice) {
    for (std::size_t i = 0; i < note.size(); ++i) {
        // The release is counted back from the last sample, so the first and the last sample are
        // both multiplied by 0.
        const double fades = smoothStep(secondsAt(i) / voice.attack) *
                             smoothStep(secondsAt(note.size() - 1 - i) / voice.release);
        // Runs from 0 at the start to 1 half a wobble later, so a tremolo depth of 0.5 moves the
        // loudness between 1 and 0.5.
        const double dip = (1 - std::cos(kTurn * voice.tremolo.rate * secondsAt(i))) / 2;
        const double swell = voice.swell.at(progressAt(i, note.size()));
        note[i] *= static_cast<float>(fades * swell * (1 - voice.tremolo.depth * dip));
    }
}

} // namespace

// With the points 0, 10 and 20, a progress of 0.75 gives position 1.5 and so 15, halfway between
// the second and the third. At a progress of 1 the index is already the last one, hence the limit
// on its neighbour. A single point gives a constant.
double Curve::at(double progress) const {
    const std::size_t last = points.size() - 1;
    const double position = progress * static_cast<double>(last);
    const auto index = static_cast<std::size_t>(position);
    return std::lerp(points[index], points[std::min(index + 1, last)],
                     position - static_cast<double>(index));
}

Samples playNote(const Voice& voice, int pitch, double seconds) {
    Samples note(sampleCount(seconds + voice.release));
    const auto fundamental = frequencies(voice, pitch, note.size());
    for (const Partial& partial : voice.partials) {
        addPartial(note, partial, fundamental);
    }
    if (voice.noise) {
        addNoise(note, *voice.noise);
    }
    shapeLoudness(note, voice);
    return note;
}

} // namespace bake::sound
