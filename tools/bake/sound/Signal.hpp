#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

namespace bake::sound {

inline constexpr int kSampleRate = 44100;

/// One channel of samples; full scale is -1 to 1.
using Samples = std::vector<float>;

/// Two channels of equal length.
struct Stereo {
    Samples left;
    Samples right;
};

inline std::size_t sampleCount(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

} // namespace bake::sound
