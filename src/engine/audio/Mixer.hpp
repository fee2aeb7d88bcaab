#pragma once

#include <deque>
#include <memory>
#include <span>

namespace engine {

class Voice;

/// The OpenAL device and its context, in which every `Voice` plays. A process has one at a time.
class Mixer {
public:
    /// Null without a sound device.
    static std::unique_ptr<Mixer> openSpeakers();
    /// Throws when it cannot be opened.
    static std::unique_ptr<Mixer> openLoopback();
    ~Mixer();

    void setVolume(double volume);
    void setSuspended(bool suspended);
    /// Leaves `samples` alone unless this is a loopback device that is not suspended.
    void render(std::span<float> samples);

    /// Lets a voice whose time is up by the game clock be heard to its end. That clock runs ahead
    /// of the speakers whenever it catches up on slow frames.
    void ringOut(std::unique_ptr<Voice> voice);
    /// Feeds the voices that ring out, and drops those that have ended.
    void advance();
    void clear();

private:
    struct Output;

    explicit Mixer(std::unique_ptr<Output> output);

    std::unique_ptr<Output> output_;
    std::deque<std::unique_ptr<Voice>> ringing_;
    bool suspended_ = false;
};

} // namespace engine
