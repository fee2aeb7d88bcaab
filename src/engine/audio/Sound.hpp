#pragma once

#include "engine/core/Time.hpp"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

using Sample = std::int16_t;

/// A sound file. Loading reads only its header; nothing is decoded until samples are asked for.
class Sound {
public:
    enum class Kind {
        Effect, ///< Decoded as it first plays, and kept in memory.
        Stream, ///< Decoded anew whenever it plays.
    };

    /// Throws unless the file holds mono or stereo sound.
    Sound(std::string name, const std::filesystem::path& path, Kind kind);
    ~Sound();

    const std::string& name() const { return name_; }
    bool isStream() const { return kind_ == Kind::Stream; }
    int channelCount() const { return channelCount_; }
    int sampleRate() const { return sampleRate_; }
    Milliseconds length() const { return length_; }

    /// Where the next play begins.
    Milliseconds cue() const { return cue_; }
    void setCue(Milliseconds cue) { cue_ = cue; }

    /// The offset, in interleaved samples, of a moment in the sound.
    std::size_t offsetOf(Milliseconds time) const;
    /// Copies interleaved samples from `offset` on and tells how many: none at the end.
    std::size_t read(std::size_t offset, std::span<Sample> samples);

private:
    class Decoder;

    void decodeUpTo(std::size_t end);

    std::string name_;
    Kind kind_;
    std::unique_ptr<Decoder> decoder_; ///< Null once `decoded_` holds everything.
    std::vector<Sample> decoded_;
    int channelCount_;
    int sampleRate_;
    Milliseconds length_;
    Milliseconds cue_{0};
};

} // namespace engine
