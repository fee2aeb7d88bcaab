/*
 * Follows one sound on one channel by the game clock, with or without a `Voice` to make it heard.
 * `catchUp` moves two counters: `elapsed_` drives fades and the duration, and `position_`, scaled
 * by the pitch, tells when the sound has played through. Whatever changes the pitch, the pause or
 * the fade calls it first, so that past time is counted under the old settings.
 */
#include "engine/audio/Playback.hpp"

#include "engine/audio/Mixer.hpp"
#include "engine/audio/Sound.hpp"
#include "engine/audio/Voice.hpp"
#include "engine/core/Clock.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Keeps the position moving: at a pitch of 0 a sound would never play through and would hold its
// channel.
constexpr double kMinPitch = 0.01;

/// Frame times do not add up exactly, and an end that falls on a frame must not slip to the next.
bool hasReached(Milliseconds time, Milliseconds end) {
    // For an end at 100 ms, a time of 99.9995 ms counts as reached.
    constexpr Milliseconds kSlack{1e-3};
    return time + kSlack >= end;
}

// A length of 0 gives 1 at once and is never divided by, so a sound without a fade-in starts at
// its full level.
double progress(Milliseconds time, Milliseconds length) {
    return hasReached(time, length) ? 1 : time / length;
}

} // namespace

Playback::Playback(std::shared_ptr<Sound> sound, const PlayOptions& options, const Clock& clock,
                   Mixer* mixer)
    : sound_(std::move(sound)), clock_(clock), mixer_(mixer), loops_(options.loops),
      duration_(options.duration), fadeIn_(options.fadeIn), caughtUpAt_(clock.now()),
      position_(sound_->cue()) {
    if (mixer_) {
        voice_ = std::make_unique<Voice>(sound_, loops_, gain());
    }
    // The cue serves one play: `position_` has taken it above, and the next play starts at 0
    // unless `leaveCue` sets it again.
    sound_->setCue(0ms);
}

Playback::~Playback() = default;

void Playback::setVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    applyGain();
}

void Playback::setMaxVolume(double volume) {
    maxVolume_ = std::clamp(volume, 0.0, 1.0);
    applyGain();
}

void Playback::setPitch(double pitch) {
    // After 1000 ms at pitch 1 and 500 ms at pitch 2, the position is 2000 ms and the elapsed time
    // 1500 ms.
    catchUp();
    pitch_ = std::max(kMinPitch, pitch);
    if (voice_) {
        voice_->setPitch(pitch_);
    }
}

bool Playback::setPaused(bool paused) {
    catchUp();
    if (voice_) {
        voice_->setPaused(paused);
    }
    return std::exchange(paused_, paused) != paused;
}

/// A paused sound is silent already; were it to wait for its fade, it would hold its channel for
/// ever.
void Playback::fadeOut(Milliseconds time) {
    catchUp();
    // `fadeLevel` is read before the new fade is stored, so the fade starts from the present
    // level, even halfway through a fade-in or another fade-out.
    fadeOut_ = {.start = elapsed_, .length = paused_ ? 0ms : time, .fromLevel = fadeLevel()};
}

void Playback::leaveCue() {
    catchUp();
    if (sound_->isStream() && !isFadingOut() && !hasPlayedThrough()) {
        // Takes off the finished passes: 150 s into a looping stream of 60 s leaves the cue at 30
        // s.
        sound_->setCue(Milliseconds(std::fmod(position_.count(), sound_->length().count())));
    }
}

bool Playback::advance() {
    catchUp();
    // Comes before the test for a pause, so a paused sound that is told to fade out still ends.
    if (isCutOff()) {
        return false;
    }
    if (voice_) {
        applyGain();
        voice_->refill();
    }
    if (paused_ || !hasPlayedThrough()) {
        return true;
    }
    if (voice_) {
        // A sound cut off above falls silent with its playback, but one that has played through
        // may still have a tail to be heard.
        mixer_->ringOut(std::move(voice_));
    }
    return false;
}

void Playback::catchUp() {
    const Milliseconds passed = clock_.now() - caughtUpAt_;
    caughtUpAt_ = clock_.now();
    if (!paused_) {
        elapsed_ += passed;
        position_ += passed * pitch_;
    }
}

bool Playback::isCutOff() const {
    return (duration_ && hasReached(elapsed_, *duration_)) ||
           (fadeOut_ && hasReached(elapsed_, fadeOut_->start + fadeOut_->length));
}

bool Playback::hasPlayedThrough() const {
    // Two loops of a 2 s sound end at 6 s. A negative count never ends by itself.
    return loops_ >= 0 && hasReached(position_, sound_->length() * (loops_ + 1.0));
}

double Playback::fadeLevel() const {
    if (fadeOut_) {
        // From level 0.5, 50 ms into a fade of 200 ms, this gives 0.5 * 0.75 = 0.375.
        return fadeOut_->fromLevel * (1 - progress(elapsed_ - fadeOut_->start, fadeOut_->length));
    }
    return progress(elapsed_, fadeIn_);
}

double Playback::gain() const {
    return std::min(volume_, maxVolume_) * fadeLevel();
}

void Playback::applyGain() {
    if (voice_) {
        voice_->setGain(gain());
    }
}

} // namespace engine
