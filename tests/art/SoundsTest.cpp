/*
 * Checks the game's finished sounds and the baker that makes sounds from JSON recipes. The Sounds
 * tests decode MP3 files beside the test program into two channels of samples, then compare
 * levels, peaks and the samples at either end. The SoundRecipes tests write a recipe into a
 * temporary directory, bake it and examine the MP3 or the error. Both groups use decode, which
 * accepts a single sample rate, so a number of samples is also a length of time.
 */
#include "sound/Sounds.hpp"

#include "support/TempDirectory.hpp"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <numeric>
#include <span>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

constexpr std::size_t kSampleRate = 44100;
constexpr std::size_t kTenthOfASecond = kSampleRate / 10;
constexpr std::size_t kMillisecond = kSampleRate / 1000;
/// A jump between two samples that is too small to be heard as a click.
constexpr float kInaudibleStep = 0.02F;

constexpr const char* kTune = "bgm_game";
constexpr std::array kEffects{"bad_item", "bossCrash",     "bossHit", "bossRunning", "button1",
                              "button2",  "completecombo", "death",   "fruta",       "hit1",
                              "hit2",     "jump1",         "jump2",   "wind"};

using Channel = std::vector<float>;

std::array<Channel, 2> decode(const fs::path& file) {
    SndfileHandle input(file.string());
    // A file that libsndfile cannot open reports no channels, so it is refused here as well.
    if (input.channels() != 2 || input.samplerate() != kSampleRate)
        throw std::runtime_error(file.string() + " is not stereo sound at 44.1 kHz");
    std::vector<float> samples(static_cast<std::size_t>(input.frames()) * 2);
    // The count that was really read replaces the announced one, or trailing zeros would pass for
    // sound and spoil the checks of the last sample.
    samples.resize(static_cast<std::size_t>(input.read(samples.data(), std::ssize(samples))));
    std::array<Channel, 2> channels;
    for (std::size_t i = 0; i < samples.size(); ++i)
        channels[i % 2].push_back(samples[i]);
    return channels;
}

std::array<Channel, 2> gameSound(const std::string& name) {
    return decode(fs::read_symlink("/proc/self/exe").parent_path() / "assets/Sounds" /
                  (name + ".mp3"));
}

float peak(const Channel& channel) {
    const auto [lowest, highest] = std::ranges::minmax(channel);
    return std::max(-lowest, highest);
}

double level(std::span<const float> samples) {
    // The root of the mean square. The start value 0.0 makes the sum a double; no samples at all
    // would give 0 / 0.
    return std::sqrt(std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0) /
                     static_cast<double>(samples.size()));
}

/// The level of the loudest tenth of a second.
double loudness(std::span<const float> samples) {
    double loudest = 0;
    // Windows of 4410 samples start every 1102, so a burst that straddles two of them still falls
    // mostly into another. A sound shorter than one window gives 0.
    for (std::size_t i = 0; i + kTenthOfASecond <= samples.size(); i += kTenthOfASecond / 4)
        loudest = std::max(loudest, level(samples.subspan(i, kTenthOfASecond)));
    return loudest;
}

TEST(Sounds, EffectsStandAboveTheTuneWithoutClippingOrClicking) {
    const double tune = loudness(gameSound(kTune)[0]);
    for (const char* name : kEffects) {
        SCOPED_TRACE(name);
        for (const Channel& channel : gameSound(name)) {
            EXPECT_GT(loudness(channel), tune);
            EXPECT_LT(peak(channel), 0.95);
            EXPECT_NEAR(channel.front(), 0, kInaudibleStep);
            EXPECT_NEAR(channel.back(), 0, kInaudibleStep);
        }
    }
}

TEST(Sounds, TheTuneIsLongAndRunsOnIntoItsOwnStart) {
    for (const Channel& channel : gameSound(kTune)) {
        // Fatal, because the spans of 44 samples below need a channel at least that long.
        ASSERT_GE(channel.size(), 30 * kSampleRate);
        EXPECT_GT(level(channel), 0.04);
        EXPECT_LT(peak(channel), 0.5);
        EXPECT_NEAR(channel.back(), channel.front(), kInaudibleStep);
        // An encoder's padding would show as silence on one side of the join.
        EXPECT_GT(level(std::span(channel).first(kMillisecond)), 0.001);
        EXPECT_GT(level(std::span(channel).last(kMillisecond)), 0.001);
    }
}

class SoundRecipes : public testing::Test {
protected:
    /// Bakes a loop of one second from one track.
    fs::path bakeTrack(const std::string& track) const {
        // The stream is a temporary, closed at the end of the statement, so the recipe is complete
        // on disk before the baker reads it. The three braces close the track, the tracks and the
        // recipe.
        std::ofstream(directory_.path() / "test.json")
            << R"({"length": 1, "peak": 0.5, "loop": true, "tracks": {"lead": {"step": 0.5, )"
            << track << "}}}";
        bake::bakeSounds(directory_.path(), directory_.path());
        return directory_.path() / "test.mp3";
    }

private:
    test::TempDirectory directory_;
};

TEST_F(SoundRecipes, NotesSoundAtTheirPitchForExactlyTheLength) {
    for (const auto& [note, hertz] : {std::pair{"A4", 440}, {"Bb3", 233}, {"F#5", 740}}) {
        // The "-" holds the note over the second step of 0.5 s, which fills the recipe's one
        // second.
        const Channel channel =
            decode(bakeTrack(R"("voice": {"partials": [[1, 1]], "release": 0.001}, "notes": ")" +
                             std::string(note) + " -\""))[0];
        ASSERT_EQ(channel.size(), kSampleRate);
        int cycles = 0;
        // Each cycle crosses zero upwards once, so over exactly one second the count is the pitch
        // in hertz.
        for (std::size_t i = 1; i < channel.size(); ++i)
            cycles += channel[i - 1] < 0 && channel[i] >= 0;
        EXPECT_NEAR(cycles, hertz, 2) << note;
    }
}

TEST_F(SoundRecipes, NoiseBakesToTheSameBytesEachTime) {
    const auto bytes = [this] {
        std::ifstream file(bakeTrack(R"("voice": {"noise": {"centre": 900}}, "notes": "x x")"));
        return std::string(std::istreambuf_iterator<char>(file), {});
    };
    EXPECT_TRUE(bytes() == bytes());
}

TEST_F(SoundRecipes, AFaultNamesTheFileAndTheReason) {
    // The first fragment opens one brace more than bakeTrack closes, which leaves the recipe
    // unfinished. A lone C4 fills one step, half of the second that the recipe asks for.
    const std::pair<const char*, const char*> cases[] = {
        {R"("voice": {)", "parse error"},
        {R"("voice": {}, "notes": "C4 H4")", R"(track "lead": "H4" is not a note)"},
        {R"("voice": {}, "notes": ". -")", "follows no note"},
        {R"("voice": {}, "notes": "$intro")", R"(no phrase "intro")"},
        {R"("voice": {}, "notes": "C4")", "lasts 0.500 s in a sound of 1.000 s"},
        {R"("voice": {"atack": 1}, "notes": "C4 -")", R"(unknown key "atack")"},
        {R"("voice": {"attack": 0}, "notes": "C4 -")", R"("attack" must be a number)"},
        {R"("voice": {}, "notes": "C4 -")", "silent"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { bakeTrack(fault.first); },
                    ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("test.json: "), HasSubstr(fault.second))));
}

} // namespace
