#pragma once

#include <map>
#include <string>
#include <vector>

namespace bake::sound {

/// Keys struck together. Times are in steps of the track.
struct Chord {
    int start = 0;
    int length = 1;
    std::vector<int> pitches; ///< Semitones from the A of 440 Hz.
    double level = 1;
};

struct Score {
    std::vector<Chord> chords;
    int steps = 0;
};

/// Phrases by name, which a score calls up as `$name`.
using Phrases = std::map<std::string, std::string>;

/// Reads the notation of art/README.md. Throws `std::runtime_error` naming the word at fault.
Score parseScore(const std::string& text, const Phrases& phrases);

} // namespace bake::sound
