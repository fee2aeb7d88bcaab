/*
 * Opens a sound file and hands out its samples by offset, decoding as late as it can. An effect
 * fills one buffer in memory that later plays reuse, while a stream goes back to the decoder for
 * each read. A count of zero tells the caller that the sound is over.
 */
#include "engine/audio/Sound.hpp"

#include "engine/core/Error.hpp"

#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kBlockSamples = 4096;

} // namespace

class Sound::Decoder {
public:
    explicit Decoder(const std::filesystem::path& path) : file_(path.c_str()) {}

    const SndfileHandle& file() const { return file_; }

    bool isPlayable() const {
        return file_.error() == SF_ERR_NO_ERROR && file_.frames() > 0 && file_.channels() <= 2;
    }

    // Seeks only when the offset is not where the last read stopped, so steady playback runs
    // straight on and two plays of one stream can still take turns. One call gives at most
    // `kBlockSamples`, so a short count is not yet the end.
    std::size_t read(std::size_t offset, std::span<Sample> samples) {
        if (offset != offset_ &&
            file_.seek(static_cast<sf_count_t>(offset) / file_.channels(), SEEK_SET) < 0) {
            return 0;
        }
        // Compressed sound may overshoot full scale, and libsndfile's own conversion would wrap.
        std::array<float, kBlockSamples> block;
        const auto wanted = static_cast<sf_count_t>(std::min(samples.size(), block.size()));
        const auto count = static_cast<std::size_t>(file_.read(block.data(), wanted));
        std::ranges::transform(std::span(block).first(count), samples.begin(), toSample);
        offset_ = offset + count;
        return count;
    }

private:
    static Sample toSample(float value) {
        return static_cast<Sample>(std::clamp(value, -1.0F, 1.0F) * INT16_MAX);
    }

    SndfileHandle file_;
    std::size_t offset_ = 0;
};

Sound::Sound(std::string name, const std::filesystem::path& path, Kind kind)
    : name_(std::move(name)), kind_(kind), decoder_(std::make_unique<Decoder>(path)),
      channelCount_(decoder_->file().channels()), sampleRate_(decoder_->file().samplerate()) {
    // This comes before the division below, since a file that failed to open has no usable sample
    // rate.
    ensure(decoder_->isPlayable(), "cannot load the sound \"" + name_ + '"');
    length_ = Seconds(static_cast<double>(decoder_->file().frames()) / sampleRate_);
}

Sound::~Sound() = default;

std::size_t Sound::offsetOf(Milliseconds time) const {
    // Cutting to a whole frame first keeps the offset on the first channel: 500 ms of stereo at
    // 44100 Hz is frame 22050, offset 44100.
    const auto frame = static_cast<std::size_t>(Seconds(time).count() * sampleRate_);
    return frame * static_cast<std::size_t>(channelCount_);
}

std::size_t Sound::read(std::size_t offset, std::span<Sample> samples) {
    if (isStream()) {
        return decoder_->read(offset, samples);
    }
    decodeUpTo(offset + samples.size());
    // The offset is capped because a subspan must not begin past the end; at or beyond it the rest
    // is empty and the count zero.
    const auto rest = std::span(decoded_).subspan(std::min(offset, decoded_.size()));
    const std::size_t count = std::min(rest.size(), samples.size());
    std::ranges::copy(rest.first(count), samples.begin());
    return count;
}

void Sound::decodeUpTo(std::size_t end) {
    while (decoder_ && decoded_.size() < end) {
        std::array<Sample, kBlockSamples> block;
        const std::size_t count = decoder_->read(decoded_.size(), block);
        decoded_.insert(decoded_.end(), block.data(), block.data() + count);
        if (count == 0) {
            // Closes the file, and makes later calls return at once.
            decoder_.reset();
        }
    }
}

} // namespace engine
