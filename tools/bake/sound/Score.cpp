/*
 * Turns the text of a score into chords on a grid of steps. The text is split at white space, a
 * word that starts with `$` is replaced by the words of its phrase, and the words are handed one
 * by one to `addWord`, which adds to the single `Score` passed along. Its `steps` is the cursor: a
 * new chord starts there, and a hold is checked against it.
 */
#include "sound/Score.hpp"

#include <fmt/core.h>

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace bake::sound {
namespace {

/// Each letter stands at its distance in semitones from C.
constexpr std::string_view kScale = "C D EF G A B";
constexpr int kSemitonesPerOctave = 12;
constexpr int kConcertPitchAboveC0 = 57;
constexpr double kSoftLevel = 0.5;

std::vector<std::string> words(const std::string& text) {
    std::istringstream stream(text);
    std::vector<std::string> result;
    for (std::string word; stream >> word;) {
        result.push_back(word);
    }
    return result;
}

// The size is tested first, so `front()` and `back()` are not reached for an empty name. The
// blanks in `kScale` match nothing, as `words` leaves none inside a word.
int parsePitch(const std::string& name) {
    if (name == "x") {
        return 0;
    }
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool flat = name.size() == 3 && name[1] == 'b';
    const bool wellFormed = (name.size() == 2 || sharp || flat) &&
                            kScale.find(name.front()) != std::string_view::npos &&
                            name.back() >= '0' && name.back() <= '9';
    if (!wellFormed) {
        throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    }
    const int letter = static_cast<int>(kScale.find(name.front()));
    // A4 gives 4 * 12 + 9 - 57 = 0, and C#4 gives 48 + 0 + 1 - 57 = -8.
    return (name.back() - '0') * kSemitonesPerOctave + letter + sharp - flat - kConcertPitchAboveC0;
}

// The mark at the end softens the whole chord: `C4+E4'` has the pitches -9 and -5 at level 0.5.
Chord parseChord(std::string word, int start) {
    Chord chord{.start = start};
    if (word.ends_with('\'')) {
        chord.level = kSoftLevel;
        word.pop_back();
    }
    std::istringstream stream(word);
    for (std::string name; std::getline(stream, name, '+');) {
        chord.pitches.push_back(parsePitch(name));
    }
    return chord;
}

void holdLastChord(Score& score) {
    // The last chord must reach up to the cursor. In `C4 - . -` the first hold makes the length 2,
    // the rest moves the cursor to 3, and the second hold throws as 0 + 2 is not 3.
    if (score.chords.empty() ||
        score.chords.back().start + score.chords.back().length != score.steps) {
        throw std::runtime_error("\"-\" follows no note");
    }
    ++score.chords.back().length;
}

void addWord(Score& score, const std::string& word) {
    // A bar line takes up no step, whereas a chord, a hold and a rest take one each.
    if (word == "|") {
        return;
    }
    if (word == "-") {
        holdLastChord(score);
    } else if (word != ".") {
        score.chords.push_back(parseChord(word, score.steps));
    }
    ++score.steps;
}

void addPhrase(Score& score, const std::string& name, const Phrases& phrases) {
    const auto phrase = phrases.find(name);
    if (phrase == phrases.end()) {
        throw std::runtime_error(fmt::format("there is no phrase \"{}\"", name));
    }
    // These words skip the test for `$`, so a phrase that calls up another one ends in
    // `parsePitch` with an error.
    for (const std::string& word : words(phrase->second)) {
        addWord(score, word);
    }
}

} // namespace

Score parseScore(const std::string& text, const Phrases& phrases) {
    Score score;
    for (const std::string& word : words(text)) {
        if (word.starts_with('$')) {
            addPhrase(score, word.substr(1), phrases);
        } else {
            addWord(score, word);
        }
    }
    return score;
}

} // namespace bake::sound
