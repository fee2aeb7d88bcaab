#pragma once

#include "engine/audio/Sound.hpp"

#include <array>
#include <cstddef>
#include <memory>
#include <span>

namespace engine {

/// One sound being mixed: an OpenAL source that is fed a little ahead of what is heard. The passes
/// of a loop are joined before they reach the source, so there is no gap between them. It must not
/// outlive the `Mixer`.
class Voice {
public:
    /// Starts at the sound's cue; `loops` is the number of repeats, negative for ever.
    Voice(std::shared_ptr<Sound> sound, int loops, double gain);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    void setGain(double gain);
    void setPitch(double pitch);
    void setPaused(bool paused);

    /// Replaces what has been heard, and restarts a source that has run dry.
    void refill();
    bool hasEnded() const;

private:
    static constexpr std::size_t kBufferCount = 8;

    void enqueue(unsigned buffer);
    std::size_t readLooped(std::span<Sample> samples);
    int property(int name) const;

    std::shared_ptr<Sound> sound_;
    std::size_t offset_;
    int loopsLeft_;
    bool paused_ = false;
    unsigned source_ = 0;
    std::array<unsigned, kBufferCount> buffers_{};
};

} // namespace engine
