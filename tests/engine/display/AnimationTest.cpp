/*
 * Checks sprite playback and property transitions by running engine frames and reading the objects
 * after them. One frame lasts a thirtieth of a second here, so 100 ms are three frames and 200 ms
 * are six; the expected values at half time rest on that. Listeners and completion callbacks
 * change or remove objects while they are being animated, which both parts must survive.
 */
#include "DisplayFixture.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Transitions.hpp"

#include <string>
#include <utility>

namespace test {
namespace {

using namespace engine;

class SpriteTest : public DisplayFixture {
protected:
    Sprite& addSprite(Sequence sequence) {
        return stage().add<Sprite>(sheet_, std::vector{std::move(sequence), {"rest", {3}}}, 0.5);
    }

private:
    ImageSheet sheet_ = makeSheet();
};

TEST_F(SpriteTest, PlaysFramesAndTellsOfThem) {
    using enum Sequence::Direction;
    // After each frame of the engine: the events (Start, Next, Bounce, Loop, End), then the frame.
    const std::pair<Sequence, std::string> cases[] = {
        {{.frames = {1, 2, 3}}, "SN2 N3 L1 N2 N3 L1 "},
        {{.frames = {3, 1}, .loopCount = 2}, "SN1 L3 N1 E1 1 1 "},
        {{.frames = {1, 2, 3}, .time = 200ms, .loopCount = 1}, "S1 N2 2 N3 3 E3 "},
        {{.frames = {1, 2, 3}, .time = 50ms, .loopCount = 1}, "SNN3 E3 3 3 3 3 "},
        {{.frames = {1, 2, 3}, .direction = Bounce}, "SN2 N3 B2 N1 L2 N3 "},
        {{.frames = {1, 2, 3}, .loopCount = 1, .direction = Bounce}, "SN2 N3 B2 N1 E1 1 "},
        {{.frames = {2}, .time = 0ms, .loopCount = 1, .direction = Bounce}, "SE2 2 2 2 2 2 "},
    };
    // The time covers one pass through the sequence: 200 ms over three frames is 66.7 ms each, two
    // engine frames, hence "S1 N2 2 N3 3 E3". With 50 ms two steps fall into one engine frame,
    // hence "SNN3". The number is the frame in the sheet, not the place in the sequence, so {3, 1}
    // starts on 3.
    for (const auto& [sequence, expected] : cases) {
        std::string seen;
        auto& sprite = addSprite(sequence);
        // The letters are indexed by the phase's value, so their order must match that of the
        // enumerators.
        sprite.on<SpriteEvent>(
            [&](const SpriteEvent& event) { seen += "SNBLE"[static_cast<int>(event.phase)]; });
        sprite.play();
        for (int frame = 0; frame < 6; ++frame) {
            runFrames();
            seen += std::to_string(sprite.sheetFrame()) + ' ';
        }
        EXPECT_EQ(seen, expected);
        sprite.removeSelf();
    }
}

TEST_F(SpriteTest, PausesResumesAndStartsAgain) {
    auto& sprite = addSprite({.frames = {1, 2, 3}, .loopCount = 1});
    sprite.play();
    runFrames();
    sprite.pause();
    runFrames(5);
    EXPECT_EQ(sprite.frame(), 2);
    EXPECT_EQ(sprite.size(), (Size{4, 4}));

    sprite.play();
    // The first of these frames moves on to 3 and the second ends the loop. Frame 3 measures 32 x
    // 16 before trimming, which the scale of 0.5 makes 16 x 8.
    runFrames(2);
    EXPECT_FALSE(sprite.isPlaying());
    EXPECT_EQ(sprite.size(), (Size{16, 8}));
    sprite.play();
    EXPECT_EQ(sprite.frame(), 1);
    sprite.setFrame(99);
    EXPECT_EQ(sprite.frame(), 3);
    EXPECT_THROW(sprite.setSequence("fly"), Error);
    EXPECT_THROW(addSprite({.frames = {4}}), Error);
}

TEST_F(SpriteTest, AListenerMayChangeTheSequenceOrRemoveTheSprite) {
    // Four frames in 10 ms put several steps into one engine frame, so the listener acts while
    // steps are still outstanding, and none of them may touch the new sequence or the removed
    // sprite.
    auto& changed = addSprite({.frames = {1, 2, 1, 2}, .time = 10ms});
    changed.on<SpriteEvent>([&] { changed.setSequence("rest"); });
    const Ref<Sprite> removed = addSprite({.frames = {1, 2}, .time = 10ms});
    removed->on<SpriteEvent>([&] { removed->removeSelf(); });
    changed.play();
    removed->play();
    runFrames(2);
    EXPECT_EQ(changed.sheetFrame(), 3);
    EXPECT_FALSE(changed.isPlaying());
    EXPECT_FALSE(removed);
}

class TransitionTest : public DisplayFixture {
protected:
    Transitions& transitions = engine().transitions();
    Rect& rect = addRect(stage(), {0, 0, 20, 20});
};

TEST_F(TransitionTest, ReadsItsStartAfterTheDelayEasesAndEndsExactly) {
    std::string calls;
    const Handle handle = transitions.to(rect, {.x = 100, .alpha = -0.7},
                                         {.time = 200ms,
                                          .delay = 100ms,
                                          .easing = easing::inQuad,
                                          .delta = true,
                                          .onStart = [&] { calls += 's'; },
                                          .onComplete = [&] { calls += 'c'; }});
    runFrames(2);
    EXPECT_EQ(calls, "");
    rect.setX(50);
    // The start is read when the delay of three frames is over, so x begins at 50. Three of six
    // frames later inQuad gives 0.5 * 0.5 = 0.25 of the 100 to add, which makes 75.
    runFrames(4);
    EXPECT_NEAR(rect.x(), 75, 1e-6);
    runFrames(3);
    EXPECT_EQ(rect.position(), (Vec2{150, 10}));
    EXPECT_EQ(rect.alpha(), 1 - 0.7);
    EXPECT_EQ(calls, "sc");
    EXPECT_FALSE(handle.isActive());
}

TEST_F(TransitionTest, FromJumpsAtOnceAndComesBack) {
    writeImage("mask.png", 4, 4, kWhite);
    rect.setMask(Mask{.file = "mask.png"});
    transitions.from(rect, {.width = 60, .maskY = 8}, {.time = 200ms});
    EXPECT_EQ(rect.width(), 60);
    runFrames(3);
    EXPECT_NEAR(rect.mask()->position.y, 4, 1e-6);
    // The mask goes away halfway through its own transition; the width must still return to 20.
    rect.setMask(std::nullopt);
    runFrames(3);
    EXPECT_EQ(rect.width(), 20);
}

TEST_F(TransitionTest, ACrossFadeOutlivesWhatFadesOut) {
    auto& in = stage().add<Group>();
    transitions.crossFade(rect, in, {.time = 100ms});
    runFrames();
    EXPECT_NEAR(rect.alpha(), 2.0 / 3, 1e-6);
    rect.removeSelf();
    runFrames(2);
    EXPECT_EQ(in.alpha(), 1);
}

TEST_F(TransitionTest, EndsSilentlyWhenCancelledOrItsTargetIsRemoved) {
    const Timing mustNotEnd{.time = 0ms, .onComplete = [] { ADD_FAILURE(); }};
    auto& other = stage().add<Group>();
    transitions.to(rect, {.x = 1}, mustNotEnd).cancel();
    // Completes first and removes `other`, so the next transition, due in the same frame, loses
    // its target before its turn and must not report an end. The animation after it removes its
    // own target from inside its step.
    transitions.to(rect, {.y = 1}, {.time = 0ms, .onComplete = [&] { other.removeSelf(); }});
    transitions.to(other, {.x = 1}, mustNotEnd);
    transitions.animate(
        rect, [&](double) { rect.removeSelf(); }, mustNotEnd);
    runFrames(2);
    EXPECT_EQ(transitions.activeCount(), 0U);
}

} // namespace
} // namespace test
