/*
 * Reads a sound recipe from JSON and turns its musical units into seconds. The tempo is read
 * first, because the recipe's length and the step of each track are given in beats. The nested
 * readers check keys and ranges as they fill in their structs, so a bad value throws instead of
 * reaching the mixer. An error inside a track is thrown again with the track's key in front.
 */
#include "sound/Recipe.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string_view>

namespace bake::sound {
namespace {

using Json = nlohmann::json;

// Both ends are allowed values.
struct Range {
    double least;
    double most;
};

constexpr Range kShare{0, 1};
constexpr Range kPan{-1, 1};
// Its lower end keeps the tempo, a divisor in readRecipe, away from 0.
constexpr Range kPositive{0.001, 1000};
constexpr Range kNotNegative{0, 1000};
constexpr Range kSemitones{-96, 96};
constexpr Range kAudible{20, 20000};
constexpr double kSecondsPerMinute = 60;
constexpr bool kAllowComments = true;

/// A misspelt key would otherwise fall back to its default unnoticed.
void allowKeys(const Json& object, std::initializer_list<std::string_view> keys) {
    // In a list the keys are the indexes, so a list with entries is refused here as well.
    for (const auto& entry : object.items()) {
        if (std::ranges::find(keys, entry.key()) == keys.end()) {
            throw std::runtime_error(fmt::format("unknown key \"{}\"", entry.key()));
        }
    }
}

double checked(const Json& value, std::string_view name, Range range) {
    // The type has to be tested first: json compares values of different types by their type and
    // does not throw.
    if (!value.is_number() || value < range.least || value > range.most) {
        throw std::runtime_error(
            fmt::format("\"{}\" must be a number from {} to {}", name, range.least, range.most));
    }
    return value;
}

double number(const Json& object, const char* key, Range range) {
    return checked(object.at(key), key, range);
}

// Only a missing key takes the fallback; a value that is present but out of range still throws.
// The fallback itself is not checked.
double number(const Json& object, const char* key, Range range, double fallback) {
    return object.contains(key) ? number(object, key, range) : fallback;
}

/// A single number is a curve that stays level.
Curve readCurve(const Json& object, const char* key, Range range) {
    Curve curve;
    // Iterating over a json number visits it once, which is what makes a single number work as a
    // curve. An empty list or null yields nothing and is refused below.
    for (const Json& point : object.at(key)) {
        curve.points.push_back(checked(point, key, range));
    }
    if (curve.points.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" has no points", key));
    }
    return curve;
}

// A list by position: ratio, level and optionally decay. [2, 0.5] has decay 0, and fewer than two
// entries throw.
Partial readPartial(const Json& json) {
    return {.ratio = checked(json.at(0), "ratio", kPositive),
            .level = checked(json.at(1), "level", kNotNegative),
            .decay = json.size() > 2 ? checked(json[2], "decay", kNotNegative) : 0};
}

Wobble readWobble(const Json& json) {
    allowKeys(json, {"rate", "depth"});
    return {number(json, "rate", kPositive), number(json, "depth", kNotNegative)};
}

// Only `centre` is required.
Noise readNoise(const Json& json) {
    allowKeys(json, {"level", "decay", "centre", "sharpness"});
    return {.level = number(json, "level", kNotNegative, 1),
            .decay = number(json, "decay", kNotNegative, 0),
            .centre = readCurve(json, "centre", kAudible),
            .sharpness = number(json, "sharpness", kPositive, 1)};
}

Voice readVoice(const Json& json) {
    allowKeys(json,
              {"partials", "noise", "attack", "release", "bend", "swell", "vibrato", "tremolo"});
    Voice voice;
    for (const Json& partial : json.value("partials", Json::array())) {
        voice.partials.push_back(readPartial(partial));
    }
    // The fallback is the value that Voice starts with, so its defaults are kept in one place.
    voice.attack = number(json, "attack", kPositive, voice.attack);
    voice.release = number(json, "release", kPositive, voice.release);
    if (json.contains("noise")) {
        voice.noise = readNoise(json["noise"]);
    }
    if (json.contains("bend")) {
        voice.bend = readCurve(json, "bend", kSemitones);
    }
    if (json.contains("swell")) {
        voice.swell = readCurve(json, "swell", kShare);
    }
    if (json.contains("vibrato")) {
        voice.vibrato = readWobble(json["vibrato"]);
    }
    if (json.contains("tremolo")) {
        voice.tremolo = readWobble(json["tremolo"]);
    }
    return voice;
}

Score readScore(const Json& track) {
    std::string text;
    for (const Json& line : track.at("notes")) {
        // The space keeps the last note of one line apart from the first of the next. A single
        // string in place of a list is visited once and works too.
        text += line.get<std::string>() + ' ';
    }
    return parseScore(text, track.value("phrases", Phrases{}));
}

// `beat` is in seconds, so the track's step is too: at tempo 120 a beat is 0.5 s, and a step of
// 0.25 lasts 0.125 s.
Track readTrack(const Json& json, double beat) {
    allowKeys(json, {"voice", "phrases", "notes", "step", "gate", "gain", "pan"});
    return {.voice = readVoice(json.at("voice")),
            .score = readScore(json),
            .step = number(json, "step", kPositive) * beat,
            .gate = number(json, "gate", kShare, 1),
            .gain = number(json, "gain", kNotNegative, 1),
            .pan = number(json, "pan", kPan, 0)};
}

/// In a loop a track of another length has lost or gained a step, and is out of time from there.
void checkFit(const Track& track, const Recipe& recipe) {
    const double seconds = track.score.steps * track.step;
    // Compared in whole samples, so that tiny rounding errors in the seconds need not count as a
    // misfit.
    const std::size_t played = sampleCount(seconds);
    const std::size_t available = sampleCount(recipe.length);
    // A loop must be filled exactly, whereas any other sound may have tracks that end early. Notes
    // may still ring past the end, as only steps are counted.
    if (recipe.loop ? played != available : played > available) {
        throw std::runtime_error(
            fmt::format("lasts {:.3f} s in a sound of {:.3f} s", seconds, recipe.length));
    }
}

} // namespace

Recipe readRecipe(const std::filesystem::path& file) {
    // A file that cannot be opened reads as empty and so ends in a parse error.
    const Json json = Json::parse(std::ifstream(file), nullptr, true, kAllowComments);
    allowKeys(json, {"about", "tempo", "length", "peak", "room", "swing", "loop", "tracks"});
    // Without a tempo a beat lasts one second, so lengths and steps can then be written in plain
    // seconds.
    const double beat = kSecondsPerMinute / number(json, "tempo", kPositive, kSecondsPerMinute);
    Recipe recipe{.length = number(json, "length", kPositive) * beat,
                  .peak = number(json, "peak", kShare),
                  .room = number(json, "room", kShare, 0),
                  .swing = number(json, "swing", kShare, 0),
                  .loop = json.value("loop", false)};
    for (const auto& entry : json.at("tracks").items()) {
        try {
            recipe.tracks.push_back(readTrack(entry.value(), beat));
            // Needs the recipe's length and loop flag, which are set before the first track is
            // read.
            checkFit(recipe.tracks.back(), recipe);
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("track \"{}\": {}", entry.key(), error.what()));
        }
    }
    return recipe;
}

} // namespace bake::sound
