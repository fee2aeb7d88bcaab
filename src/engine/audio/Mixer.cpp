/*
 * Opens an OpenAL device, for the speakers or for mixing on demand, and makes its context the
 * current one. `Output` owns both handles, and a `Mixer` is only built around an `Output` that got
 * its context. Voices that outlast their playback are handed to `ringOut`, fed by `advance` and
 * dropped when they end. Suspending pauses a real device, while for loopback it makes `render` do
 * nothing.
 */
#include "engine/audio/Mixer.hpp"

#include "engine/audio/Voice.hpp"
#include "engine/core/Error.hpp"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cstddef>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t kMaxRinging = 32;
constexpr std::size_t kStereo = 2;

// clang-format off
constexpr std::array<ALCint, 3> kSpeakerAttributes{ALC_HRTF_SOFT, ALC_FALSE, 0};
// Pairs of key and value, closed by a zero. They must agree with `render`, which hands over
// interleaved stereo floats.
constexpr std::array<ALCint, 9> kLoopbackAttributes{
    ALC_HRTF_SOFT,            ALC_FALSE,
    ALC_FREQUENCY,            44100,
    ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
    ALC_FORMAT_TYPE_SOFT,     ALC_FLOAT_SOFT,
    0};
// clang-format on

/// The sound drivers print a screenful while they search in vain for a device, and have no switch
/// for that.
class MutedStandardError {
public:
    // `saved_` has its initialiser run before this body, so it holds the real standard error by
    // now. If that copy failed, nothing is redirected, as there would be no way back.
    MutedStandardError() {
        const int sink = open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0) {
            dup2(sink, STDERR_FILENO);
        }
        // Standard error keeps its own duplicate of the descriptor, so this one is no longer
        // needed.
        close(sink);
    }
    MutedStandardError(const MutedStandardError&) = delete;
    MutedStandardError& operator=(const MutedStandardError&) = delete;
    ~MutedStandardError() {
        dup2(saved_, STDERR_FILENO);
        close(saved_);
    }

private:
    int saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

} // namespace

struct Mixer::Output {
    Output(ALCdevice* opened, bool loopback) : device(opened), isLoopback(loopback) {
        // With another context current none is created. `context` then stays null, which the
        // callers take as a failure to open.
        if (device != nullptr && alcGetCurrentContext() == nullptr) {
            context = alcCreateContext(device, loopback ? kLoopbackAttributes.data()
                                                        : kSpeakerAttributes.data());
            alcMakeContextCurrent(context);
        }
    }
    Output(const Output&) = delete;
    Output& operator=(const Output&) = delete;
    ~Output() {
        if (context != nullptr) {
            // A context must not be current when it is destroyed, and it has to go before its
            // device is closed.
            alcMakeContextCurrent(nullptr);
            alcDestroyContext(context);
        }
        if (device != nullptr) {
            alcCloseDevice(device);
        }
    }

    ALCdevice* device;
    ALCcontext* context = nullptr;
    bool isLoopback;
};

std::unique_ptr<Mixer> Mixer::openSpeakers() {
    const MutedStandardError muted;
    auto output = std::make_unique<Output>(alcOpenDevice(nullptr), false);
    // On failure `output` is destroyed before `muted`, so closing the device is silenced as well.
    // The constructor is private, hence `new` and not `make_unique`.
    return std::unique_ptr<Mixer>(output->context ? new Mixer(std::move(output)) : nullptr);
}

std::unique_ptr<Mixer> Mixer::openLoopback() {
    auto output = std::make_unique<Output>(alcLoopbackOpenDeviceSOFT(nullptr), true);
    ensure(output->context != nullptr, "cannot open the loopback sound device");
    return std::unique_ptr<Mixer>(new Mixer(std::move(output)));
}

Mixer::Mixer(std::unique_ptr<Output> output) : output_(std::move(output)) {}

// `ringing_` is declared after `output_`, so the voices are destroyed while their context still
// exists.
Mixer::~Mixer() = default;

void Mixer::setVolume(double volume) {
    // The listener's gain scales everything in the context, on top of the gain of each voice.
    alListenerf(AL_GAIN, static_cast<float>(volume));
}

void Mixer::setSuspended(bool suspended) {
    suspended_ = suspended;
    if (!output_->isLoopback) {
        (suspended ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(output_->device);
    }
}

void Mixer::render(std::span<float> samples) {
    if (output_->isLoopback && !suspended_) {
        // OpenAL counts frames, not single samples: 2048 floats are 1024 stereo frames.
        alcRenderSamplesSOFT(output_->device, samples.data(),
                             static_cast<ALCsizei>(samples.size() / kStereo));
    }
}

void Mixer::ringOut(std::unique_ptr<Voice> voice) {
    // At 32 voices the oldest is cut short to make room, which bounds how many sources can pile up
    // here.
    if (ringing_.size() == kMaxRinging) {
        ringing_.pop_front();
    }
    ringing_.push_back(std::move(voice));
}

void Mixer::advance() {
    for (const auto& voice : ringing_) {
        voice->refill();
    }
    std::erase_if(ringing_, [](const auto& voice) { return voice->hasEnded(); });
}

void Mixer::clear() {
    ringing_.clear();
}

} // namespace engine
