/*
 * Feeds an OpenAL source from a sound through a ring of eight buffers. The constructor fills them
 * all from the cue on and starts the source; after that `refill` must be called often enough to
 * take back the buffers that were heard and queue them again with new samples. Once the sound has
 * no more to give, buffers stay out of the queue, and an empty queue is the end.
 */
#include "engine/audio/Voice.hpp"

#include <AL/al.h>

#include <utility>
#include <vector>

namespace engine {
namespace {

/// Together the buffers bridge a frame that takes most of a second.
constexpr Milliseconds kBufferTime = 100ms;

} // namespace

Voice::Voice(std::shared_ptr<Sound> sound, int loops, double gain)
    : sound_(std::move(sound)), offset_(sound_->offsetOf(sound_->cue())), loopsLeft_(loops) {
    alGenSources(1, &source_);
    alGenBuffers(kBufferCount, buffers_.data());
    setGain(gain);
    for (const ALuint buffer : buffers_) {
        enqueue(buffer);
    }
    alSourcePlay(source_);
}

Voice::~Voice() {
    // The source goes first, because OpenAL refuses to delete buffers that are still queued on
    // one.
    alDeleteSources(1, &source_);
    alDeleteBuffers(kBufferCount, buffers_.data());
}

void Voice::setGain(double gain) {
    alSourcef(source_, AL_GAIN, static_cast<float>(gain));
}

void Voice::setPitch(double pitch) {
    alSourcef(source_, AL_PITCH, static_cast<float>(pitch));
}

void Voice::setPaused(bool paused) {
    paused_ = paused;
    if (paused) {
        alSourcePause(source_);
    } else if (property(AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(source_);
    }
}

void Voice::refill() {
    // Asked first: were the source to stop further down, a restart would repeat what it has played.
    const bool ranDry = property(AL_SOURCE_STATE) == AL_STOPPED;
    // A source that ran dry before the pause is stopped, not paused, so without this check it
    // would be restarted here.
    if (paused_) {
        return;
    }
    for (int heard = property(AL_BUFFERS_PROCESSED); heard > 0; --heard) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(source_, 1, &buffer);
        enqueue(buffer);
    }
    if (ranDry && !hasEnded()) {
        alSourcePlay(source_);
    }
}

bool Voice::hasEnded() const {
    return property(AL_BUFFERS_QUEUED) == 0;
}

void Voice::enqueue(unsigned buffer) {
    // The size is a whole number of frames, so stereo pairs are never split between buffers.
    std::vector<Sample> samples(sound_->offsetOf(kBufferTime));
    if (const std::size_t count = readLooped(samples)) {
        const ALenum format = sound_->channelCount() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
        alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(count * sizeof(Sample)),
                     sound_->sampleRate());
        alSourceQueueBuffers(source_, 1, &buffer);
    }
}

std::size_t Voice::readLooped(std::span<Sample> samples) {
    std::size_t filled = 0;
    while (filled < samples.size()) {
        if (const std::size_t count = sound_->read(offset_, samples.subspan(filled))) {
            filled += count;
            offset_ += count;
        } else if (loopsLeft_ != 0 && offset_ != 0) {
            offset_ = 0;
            loopsLeft_ -= loopsLeft_ > 0 ? 1 : 0;
        } else {
            break;
        }
    }
    return filled;
}

int Voice::property(int name) const {
    ALint value = 0;
    alGetSourcei(source_, name, &value);
    return value;
}

} // namespace engine
