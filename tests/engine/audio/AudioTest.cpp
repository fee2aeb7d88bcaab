/*
 * Checks the audio by listening to it: tests write sine tones as WAV files, play them and measure
 * the pitch, peak and smoothness of the samples that render returns. Sound and game advance
 * separately. Rendering moves the sound, runFrames moves the game, hear keeps both in step and mix
 * moves the sound alone. Options are set before a test's first use of audio(). The ChannelTest
 * cases also run with the silent output, so they judge by channels, callbacks and the journal
 * instead of samples.
 */
#include "engine/audio/Audio.hpp"

#include "engine/core/Files.hpp"
#include "support/EngineTest.hpp"
#include "support/ScopedVariable.hpp"

#include <sndfile.hh>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

namespace test {
namespace {

using namespace engine;
using Wave = std::vector<float>;

constexpr int kRate = 44100;
constexpr double kToneHertz = 300;
constexpr double kToneLevel = 0.5;

double peak(const Wave& wave) {
    // The projection only steers the search, and max returns the sample itself, which may be
    // negative. Hence the outer abs.
    return std::abs(std::ranges::max(wave, {}, [](float sample) { return std::abs(sample); }));
}

double hertz(const Wave& wave) {
    int rises = 0;
    for (std::size_t i = 1; i < wave.size(); ++i) {
        rises += wave[i - 1] < 0 && wave[i] >= 0 ? 1 : 0;
    }
    // Rises divided by seconds: 15 frames are 22050 samples or 0.5 s, in which 300 Hz rises about
    // 150 times. One rise more or less shifts the result by 2 Hz, so the tests need some
    // tolerance.
    return rises * double{kRate} / static_cast<double>(wave.size());
}

/// How far a wave strays from a pure tone, in which every sample follows from the two before it.
double roughness(const Wave& wave) {
    // For a sine that advances by d per sample, sin(a + d) = 2 cos(d) sin(a) - sin(a - d). The
    // difference is therefore almost zero at any level or phase, but only at kToneHertz. A gap or
    // a click stands out.
    const double factor = 2 * std::cos(2 * std::numbers::pi * kToneHertz / kRate);
    double worst = 0;
    for (std::size_t i = 2; i < wave.size(); ++i) {
        worst = std::max(worst, std::abs(wave[i] - factor * wave[i - 1] + wave[i - 2]));
    }
    return worst;
}

class AudioTest : public EngineTest {
protected:
    AudioTest() {
        options.directories.resources = resources.path();
        options.audio = AudioOutput::Loopback;
    }

    Audio& audio() { return engine().audio(); }

    /// Writes a tone whose pitch doubles from `riseAt` on, and returns its file's name.
    std::string tone(Seconds length, int channels = 2, Seconds riseAt = 1h) {
        Wave samples;
        for (int i = 0; i < std::lround(length.count() * kRate); ++i) {
            const double time = double{1} * i / kRate;
            // Doubling the turns leaves no jump in the wave when riseAt falls on a whole number of
            // them: at 1.5 s, 450 turns become 900. The default of an hour lies beyond the tones
            // used here.
            const double turns = time * kToneHertz * (time < riseAt.count() ? 1 : 2);
            const double sample = kToneLevel * std::sin(2 * std::numbers::pi * turns);
            samples.insert(samples.end(), channels, static_cast<float>(sample));
        }
        std::string name = "tone" + std::to_string(++toneCount_) + ".wav";
        // The handle is a temporary, so the file is closed before its name is returned to be
        // loaded.
        SndfileHandle(resources.path() / name, SFM_WRITE, SF_FORMAT_WAV | SF_FORMAT_PCM_16,
                      channels, kRate)
            .write(samples.data(), std::ssize(samples));
        return name;
    }

    /// The left speaker, while the game stands still.
    Wave mix(int frames) {
        // One frame of the game is 1470 samples for each speaker. Multiplying before dividing
        // keeps the integer arithmetic exact.
        Wave stereo(2 * frames * kRate / kFramesPerSecond);
        audio().render(stereo);
        Wave left;
        for (std::size_t i = 0; i < stereo.size(); i += 2) {
            left.push_back(stereo[i]);
        }
        return left;
    }

    /// The left speaker, while the game keeps pace.
    Wave hear(int frames) {
        Wave left;
        for (int frame = 0; frame < frames; ++frame) {
            // The sound is rendered first, so what the following game frame stops or changes is
            // heard only from the next round on.
            std::ranges::copy(mix(1), std::back_inserter(left));
            runFrames();
        }
        return left;
    }

    /// The level once the mixer has smoothed over the last change.
    double level() {
        // The first frame is thrown away. The second holds ten full periods of the tone, enough to
        // meet its peak. The game does not advance, so a fade stays where it is while it is
        // measured.
        mix(1);
        return peak(mix(1));
    }

    TempDirectory resources;

private:
    int toneCount_ = 0;
};

TEST_F(AudioTest, TheMixFollowsPitchAndVolumes) {
    const Channel channel = audio().play(audio().loadSound(tone(1s, 1)), {.loops = -1});
    EXPECT_NEAR(hertz(hear(15)), kToneHertz, 3);
    audio().setPitch(channel, 1.5);
    EXPECT_NEAR(hertz(hear(15)), 1.5 * kToneHertz, 3);

    // Later levels are compared with this one, as the test does not assume that one speaker gets a
    // mono sound at its full level.
    const double full = level();
    EXPECT_GT(full, kToneLevel / 2);
    audio().setVolume(channel, 0.8);
    EXPECT_NEAR(level(), 0.8 * full, 0.01);
    audio().setMaxVolume(channel, 0.4);
    // The maximum caps the volume of 0.8 at 0.4. The master volume then multiplies the result: 0.4
    // * 0.5 = 0.2.
    EXPECT_NEAR(level(), 0.4 * full, 0.01);
    audio().setMasterVolume(0.5);
    EXPECT_NEAR(level(), 0.2 * full, 0.01);
}

TEST_F(AudioTest, AFadeRisesToTheVolumeAndFallsFromWhereItIs) {
    const Channel channel = audio().play(audio().loadStream(tone(3s)), {.fadeIn = 1s});
    audio().setVolume(channel, 0.8);
    EXPECT_EQ(level(), 0);
    hear(15);
    // Half of the fade has passed, so the volume is half of 0.8. The fade out starts from this 0.4
    // and is down to 0.2 after another 15 frames.
    EXPECT_NEAR(level(), kToneLevel * 0.4, 0.01);

    audio().fadeOut(channel, 1s);
    hear(15);
    EXPECT_NEAR(level(), kToneLevel * 0.2, 0.01);
    hear(15);
    EXPECT_EQ(level(), 0);
    EXPECT_EQ(audio().soundOn(channel), nullptr);
}

TEST_F(AudioTest, LoopsHaveNoGapAndEndAfterTheirCount) {
    // The tone holds 111 whole periods, so a loop without a gap continues the wave smoothly. Four
    // repeats make five plays, 1.85 s or 55.5 frames: the 55 frames heard first lie within them,
    // and two more pass the end.
    const std::string file = tone(0.37s);
    for (const auto& sound : {audio().loadSound(file), audio().loadStream(file)}) {
        audio().play(sound, {.loops = 4});
        hear(1);
        const Wave wave = hear(54);
        EXPECT_NEAR(hertz(wave), kToneHertz, 1);
        EXPECT_LT(roughness(wave), 0.002);
        hear(2);
        EXPECT_EQ(level(), 0);
    }
}

TEST_F(AudioTest, PauseSuspensionAndAStallLoseNothing) {
    // The rise at 1.5 s betrays lost time. Had the pause of 4 s or the later stall used up the
    // stream, the last check would not find the lower pitch.
    const Channel channel = audio().play(audio().loadStream(tone(3s, 2, 1.5s)));
    hear(3);
    EXPECT_TRUE(audio().pause(channel));
    EXPECT_FALSE(audio().pause(channel));
    EXPECT_EQ(peak(hear(120)), 0);
    EXPECT_TRUE(audio().resume(channel));
    engine().suspend();
    EXPECT_EQ(peak(mix(60)), 0);
    engine().resume();

    // Two seconds are rendered without a game frame, which empties the stream's buffers. One game
    // frame is enough to fill them again.
    mix(60);
    EXPECT_EQ(level(), 0) << "the stream has run dry";
    runFrames();
    EXPECT_NEAR(hertz(hear(15)), kToneHertz, 3);
}

TEST_F(AudioTest, AShortSoundIsHeardAlthoughTheGameRacesAhead) {
    const Channel channel = audio().play(audio().loadSound(tone(0.1s)));
    // The sound lasts 3 frames, so the game gives its channel free before any of it has been
    // rendered. It must still be heard afterwards.
    runFrames(4);
    EXPECT_EQ(audio().soundOn(channel), nullptr);
    EXPECT_NEAR(level(), kToneLevel, 0.01);
}

TEST_F(AudioTest, AStreamNeverDoublesAndStartsAfreshOnlyWhenRewoundOrFading) {
    // The pitch tells the position: 300 Hz within the first second, 600 Hz after it.
    const auto music = audio().loadStream(tone(4s, 2, 1s));
    const Channel channel = audio().play(music);
    EXPECT_EQ(audio().play(music), kNoChannel);
    hear(30);

    audio().stop(channel);
    EXPECT_EQ(audio().play(music), channel);
    EXPECT_NEAR(hertz(hear(15)), 2 * kToneHertz, 3);

    audio().fadeOut(channel, 1s);
    hear(5);
    EXPECT_EQ(audio().play(music), channel);
    EXPECT_NEAR(hertz(hear(15)), kToneHertz, 3);
    // Runs past the end of the abandoned fade out, which must neither lower nor stop the new
    // playback.
    hear(30);
    EXPECT_NEAR(level(), kToneLevel, 0.01);

    audio().stop(channel);
    audio().rewind(*music);
    audio().play(music);
    EXPECT_NEAR(hertz(hear(15)), kToneHertz, 3);
}

TEST_F(AudioTest, AFileThatIsNoSoundIsRefused) {
    ASSERT_TRUE(replaceFile(resources.path() / "text.wav", "no sound at all"));
    for (const std::string& file :
         {std::string("missing.mp3"), std::string("text.wav"), tone(0s)}) {
        // The tone of 0 s is a proper WAV file without a single sample, and it is refused like the
        // others.
        const auto refused = throwsError("cannot load the sound \"" + file + '"');
        EXPECT_THAT([&] { audio().loadSound(file); }, refused);
        EXPECT_THAT([&] { audio().loadStream(file); }, refused);
    }
}

TEST_F(AudioTest, WithoutASoundDeviceTheGamePlaysSilentlyAfterOneLine) {
    const std::string file = tone(1s);
    const auto playsSilently = [&] {
        setenv("ALSOFT_DRIVERS", "none", 1);
        options.audio = AudioOutput::Speakers;
        int completions = 0;
        audio().play(audio().loadSound(file), {.onComplete = [&] { ++completions; }});
        // Even without a device the sound of one second must complete after 30 frames of the game.
        runFrames(30);
        return completions == 1 &&
               takeConsole() == "No sound device was found; playing without sound.\n";
    };
    // OpenAL reads its drivers once, as it starts: so in a process that starts afresh. That process
    // ends without unwinding, so the directories of its fixture go into one that this test removes.
    const TempDirectory childDirectories;
    const ScopedVariable childTemporary("TMPDIR", childDirectories.path());
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(std::_Exit(playsSilently() ? 0 : 1), testing::ExitedWithCode(0), "");
}

class ChannelTest : public AudioTest, public testing::WithParamInterface<AudioOutput> {
protected:
    // Replaces the loopback output that the base constructor has just chosen.
    ChannelTest() { options.audio = GetParam(); }
};

TEST_P(ChannelTest, TheLowestFreeChannelIsTakenUnlessOneIsAskedFor) {
    const auto sound = audio().loadSound(tone(1s));
    EXPECT_EQ(audio().play(sound, {.channel = 32}), 32);
    // Channel 32 is already taken, and the other two lie outside the range of 1 to 32.
    for (const Channel unavailable : {32, 33, -1}) {
        EXPECT_EQ(audio().play(sound, {.channel = unavailable}), kNoChannel);
    }
    for (Channel expected = 1; expected < 32; ++expected) {
        EXPECT_EQ(audio().play(sound), expected);
    }
    EXPECT_EQ(audio().play(sound), kNoChannel);

    EXPECT_TRUE(audio().stop(7));
    EXPECT_FALSE(audio().stop(7));
    EXPECT_FALSE(audio().stop(kNoChannel));
    // The channel is free at once, without a frame in between, and is the only free one.
    EXPECT_EQ(audio().play(sound), 7);
}

TEST_P(ChannelTest, APlaybackEndsOnTimeByTheGameClock) {
    struct Case {
        PlayOptions options;
        double pitch;
        int frames;
    };
    const std::string file = tone(1s);
    // Two loops mean three plays of 30 frames. The duration counts in game time, so 2.5 s are 75
    // frames although the pitch is doubled and the loop endless.
    for (Case each : {Case{{}, 1, 30}, Case{{}, 2, 15}, Case{{.loops = 2}, 1, 90},
                      Case{{.loops = -1, .duration = 2500ms}, 2, 75}}) {
        int completions = 0;
        each.options.onComplete = [&] { ++completions; };
        // The pitch changes after the start, so both the time of the end and the journal's entry
        // must follow it.
        audio().setPitch(audio().play(audio().loadSound(file), each.options), each.pitch);
        runFrames(each.frames - 1);
        EXPECT_EQ(completions, 0) << each.frames;
        runFrames();
        EXPECT_EQ(completions, 1) << each.frames;
        EXPECT_THAT(audio().takeJournal(),
                    testing::ElementsAre(testing::FieldsAre(file, each.pitch)));
    }
}

TEST_P(ChannelTest, AStopCallsBackLaterAndACallbackMayPlayOrClear) {
    const auto sound = audio().loadSound(tone(1s));
    std::string calls;
    const auto replay = [&] {
        calls += "replay ";
        // Both sounds end in the same frame. The callback of the first clears the audio, which
        // must also drop the callback of the second.
        audio().play(sound, {.onComplete = [&] { audio().clear(); }});
        audio().play(sound, {.onComplete = [&] { calls += "too late"; }});
    };
    audio().stop(audio().play(sound, {.onComplete = replay}));
    // The callback does not run within stop but in a later frame.
    EXPECT_EQ(calls, "");
    runFrames(60);
    EXPECT_EQ(calls, "replay ");
}

TEST_P(ChannelTest, FadingOutAPausedSoundFreesItsChannel) {
    // An endless loop that is paused would never end by itself, so only the fade can free the
    // channel.
    const Channel channel = audio().play(audio().loadStream(tone(1s)), {.loops = -1});
    audio().pause(channel);
    audio().fadeOut(channel, 500ms);
    runFor(500ms);
    EXPECT_EQ(audio().soundOn(channel), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Outputs, ChannelTest,
                         testing::Values(AudioOutput::Silent, AudioOutput::Loopback));

} // namespace
} // namespace test
