/*
 * Encodes a stereo sound as an MP3 through libsndfile; a failure to open and an incomplete write
 * both end in the same throw, with the library's message.
 */
#include "sound/Mp3File.hpp"

#include <fmt/core.h>
#include <sndfile.hh>

#include <stdexcept>

namespace bake::sound {
namespace {

constexpr int kChannels = 2;
/// 0 is the best quality, 1 the smallest file.
constexpr double kCompression = 0.2;

// libsndfile takes the channels alternately: left, right, left, right. The right channel must be
// at least as long as the left, whose size governs the loop.
Samples interleave(const Stereo& sound) {
    Samples samples;
    samples.reserve(sound.left.size() * kChannels);
    for (std::size_t i = 0; i < sound.left.size(); ++i) {
        samples.push_back(sound.left[i]);
        samples.push_back(sound.right[i]);
    }
    return samples;
}

} // namespace

void writeMp3(const std::filesystem::path& file, const Stereo& sound) {
    SndfileHandle output(file.string(), SFM_WRITE, SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III,
                         kChannels, kSampleRate);
    const Samples samples = interleave(sound);
    if (output.error() == SF_ERR_NO_ERROR) {
        double compression = kCompression;
        output.command(SFC_SET_COMPRESSION_LEVEL, &compression, sizeof compression);
        // Counts single samples, not pairs: 1000 per channel must return 2000.
        if (output.write(samples.data(), std::ssize(samples)) == std::ssize(samples)) {
            return;
        }
    }
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), output.strError()));
}

} // namespace bake::sound
