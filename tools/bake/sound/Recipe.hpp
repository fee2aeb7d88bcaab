#pragma once

#include "sound/Score.hpp"
#include "sound/Voice.hpp"

#include <filesystem>
#include <vector>

namespace bake::sound {

/// One voice playing one score.
struct Track {
    Voice voice;
    Score score;
    double step = 1; ///< Seconds.
    double gate = 1; ///< The share of its steps for which a note is held.
    double gain = 1;
    double pan = 0; ///< -1 is left, 1 is right.
};

/// Everything that one sound file is made from.
struct Recipe {
    std::vector<Track> tracks;
    double length = 0; ///< Seconds.
    double peak = 0;   ///< The level of the loudest sample.
    double room = 0;   ///< How much reverberation is mixed in.
    double swing = 0;  ///< The share of a step by which every second step is late.
    bool loop = false;
};

/// Throws a `std::exception` that gives the reason when the file is no valid recipe.
Recipe readRecipe(const std::filesystem::path& file);

} // namespace bake::sound
