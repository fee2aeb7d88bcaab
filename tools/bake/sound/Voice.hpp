#pragma once

#include "sound/Signal.hpp"

#include <optional>
#include <vector>

namespace bake::sound {

/// A value that changes during a note: straight lines between evenly spread points.
struct Curve {
    std::vector<double> points; ///< Never empty.

    /// `progress` runs from 0 at the note's start to 1 at the end of its release.
    double at(double progress) const;
};

/// One sine wave of a timbre.
struct Partial {
    double ratio = 1; ///< Multiple of the note's frequency.
    double level = 1;
    double decay = 0; ///< Seconds to fall to 1/e; 0 holds the level.
};

struct Wobble {
    double rate = 0; ///< Hertz.
    double depth = 0;
};

/// A band of noise.
struct Noise {
    double level = 1;
    double decay = 0; ///< As in `Partial`.
    Curve centre;     ///< Hertz.
    double sharpness = 1;
};

/// An instrument: what any note played on it sounds like.
struct Voice {
    std::vector<Partial> partials;
    std::optional<Noise> noise;
    double attack = 0.003; ///< Seconds of fade-in.
    double release = 0.03; ///< Seconds of fade-out once the note has ended.
    Curve bend{{0}};       ///< Semitones.
    Curve swell{{1}};      ///< Loudness.
    Wobble vibrato;        ///< Depth in semitones.
    Wobble tremolo;        ///< Depth from 0 to 1.
};

/// The note held for `seconds`, then its release; starts and ends in silence.
/// `pitch` counts semitones from the A of 440 Hz.
Samples playNote(const Voice& voice, int pitch, double seconds);

} // namespace bake::sound
