#include "sound/Room.hpp"

#include <array>

namespace bake::sound {
namespace {

// Delays in samples. Being prime, no two of them pile their echoes on each other.
constexpr std::array<std::size_t, 6> kEchoDelays{1087, 1213, 1327, 1459, 1571, 1693};
constexpr std::array<std::size_t, 2> kScatterDelays{241, 523};
/// The right channel's room is this much larger, which gives the sound its width.
constexpr std::size_t kRightExtraDelay = 30;
constexpr float kEchoFeedback = 0.74F;
constexpr float kEchoDullness = 0.35F;
constexpr float kScatterFeedback = 0.5F;

void addEchoes(Samples& wet, const Samples& dry, std::size_t delay) {
    Samples line(delay);
    float dulled = 0;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        float& slot = line[i % delay];
        wet[i] += slot / kEchoDelays.size();
        dulled = std::lerp(slot, dulled, kEchoDullness);
        slot = dry[i] + dulled * kEchoFeedback;
    }
}

/// An all-pass filter: blurs separate echoes into a wash without colouring them.
void scatter(Samples& wet, std::size_t delay) {
    Samples line(delay);
    for (std::size_t i = 0; i < wet.size(); ++i) {
        float& slot = line[i % delay];
        const float fed = wet[i] + slot * kScatterFeedback;
        wet[i] = slot - fed * kScatterFeedback;
        slot = fed;
    }
}

void addRoom(Samples& channel, double amount, std::size_t extraDelay) {
    Samples wet(channel.size());
    for (const std::size_t delay : kEchoDelays) {
        addEchoes(wet, channel, delay + extraDelay);
    }
    for (const std::size_t delay : kScatterDelays) {
        scatter(wet, delay + extraDelay);
    }
    for (std::size_t i = 0; i < channel.size(); ++i) {
        channel[i] += wet[i] * static_cast<float>(amount);
    }
}

} // namespace

void addRoom(Stereo& sound, double amount) {
    addRoom(sound.left, amount, 0);
    addRoom(sound.right, amount, kRightExtraDelay);
}

} // namespace bake::sound
