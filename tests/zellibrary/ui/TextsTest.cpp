/*
 * Pins down how numbers are formatted, how counting and animated texts run over time, how texts
 * anchor, wrap and carry shadows, and how a text field takes typing. Widgets go on the fixture's
 * stage, runFrames and runFor move time on, and the outcome is read back from the widget or from
 * the log that callbacks write to. Many expected values depend on exact frame counts, so the order
 * and length of the runs matter as much as the calls between them.
 */
#include "WidgetTest.hpp"
#include "engine/device/Keyboard.hpp"
#include "zellibrary/ui/text/NumberFormat.hpp"
#include "zellibrary/ui/text/ZelAnimatedLabel.hpp"
#include "zellibrary/ui/text/ZelText.hpp"
#include "zellibrary/ui/text/ZelTextField.hpp"

#include <cmath>

namespace test {
namespace {

using namespace zel;
using engine::ReferencePoint;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

using TextsTest = WidgetTest;

// Collects the strings of the direct children that are texts, in child order. Other children, such
// as a background, fail the cast and are skipped, and nested groups are not searched.
Lines linesOf(const engine::Group& wrapped) {
    Lines lines;
    for (const auto& child : wrapped.children()) {
        if (const auto* text = dynamic_cast<const engine::Text*>(child.get())) {
            lines.push_back(text->text());
        }
    }
    return lines;
}

TEST_F(TextsTest, NumbersFitTheirPlaceholder) {
    // The fraction is cut off towards zero, so -7.9 gives -7 and not -8.
    EXPECT_EQ(formatNumber("%d", -7.9), "-7");
    EXPECT_EQ(formatNumber("100%% of %04d", 12), "100% of 0012");
    EXPECT_EQ(formatNumber("%.1f km", 2.26), "2.3 km");
    EXPECT_EQ(formatNumber("%s", 2.5), "2.5");
    // NaN has no integer value, so it has to be caught before any conversion; it shows as 0.
    EXPECT_EQ(formatNumber("%d", std::nan("")), "0");
    EXPECT_THAT([] { formatNumber("%d %d", 1); },
                throwsError("ERROR : ZelText : format - invalid format '%d %d'"));
}

TEST_F(TextsTest, ACountTakesItsFirstStepAtOnceAndAWholeStepForAFraction) {
    struct Case {
        Milliseconds duration;
        Milliseconds step;
        std::string first;
        int frames;
    };
    // 1000 ms in steps of 100 ms is 10 steps of 10, the first taken at once; the other 9 need 27
    // frames, 3 each. 1010 ms makes 10.1 steps, rounded up to 11, so the first shows 100 / 11 = 9
    // and 10 more take 30 frames. A duration within one step, or a step of 0.5 ms, lands on the
    // target immediately.
    for (const Case& c : std::vector<Case>{{1000ms, 100ms, "10", 27},
                                           {1010ms, 100ms, "9", 30},
                                           {10ms, 20ms, "100", 0},
                                           {0ms, 20ms, "100", 0},
                                           {1000ms, 0.5ms, "100", 0}}) {
        CountingText& text = ZelText::newUpdatableText(ui(), stage(), {});
        text.setValue(100, c.duration, c.step);
        EXPECT_EQ(text.text(), c.first);
        int frames = 0;
        // The limit of 100 frames ends the loop for a count that never arrives; the comparison
        // below then fails instead of hanging.
        for (; text.value() != 100 && frames < 100; ++frames) {
            runFrames();
        }
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(TextsTest, ACountPausesTurnsRoundAndStopsWhereItStands) {
    CountingText& text = ZelText::newUpdatableShadowText(ui(), stage(), {}, {}, {0, "%d m"});
    text.setValue(100, 1000ms);
    runFor(100ms);
    text.pause();
    runFor(1s);
    // The figures fit steps of 20 ms, each worth 2: one at once and five within 100 ms make 12.
    // The second spent paused adds nothing, and 100 ms after resuming adds another 10. Reading the
    // shadow shows that it follows the main text.
    EXPECT_EQ(text.shadow()->text(), "12 m");
    text.resume();
    runFor(100ms);
    EXPECT_EQ(text.value(), 22);

    // The new count starts from the 22 just reached, not from 0 or 100. Over 220 ms it falls by 2
    // per step, so six steps in 100 ms leave 10.
    text.setValue(0, 220ms);
    runFor(100ms);
    text.stop();
    runFor(1s);
    EXPECT_EQ(text.text(), "10 m");

    // Leaving a scene cancels every registered timer, and with them a count under way.
    text.setValue(40, 400ms);
    runFor(100ms);
    library().timers().cancelAll();
    const double reached = text.value();
    runFor(1s);
    // Strictly between start and target, which proves that the count really was under way when its
    // timer was cancelled.
    EXPECT_GT(reached, 10);
    EXPECT_LT(reached, 40);
    EXPECT_EQ(text.value(), reached);
    // Value and label must agree even though the count was cut off halfway.
    EXPECT_EQ(text.text(), text.getLabel(reached));
}

TEST_F(TextsTest, UnstyledTextsStartAtTheirCornerAndWrapInTheirBox) {
    const ZelText::Params params{.label = "one two three", .left = 10, .top = 20, .width = 40};
    const engine::Bounds box = ZelText::newText(ui(), stage(), params).contentBounds();
    // Left and top name a corner here, so the box runs from 10 to 10 + 40 = 50.
    EXPECT_EQ((Vec2{box.left, box.right}), (Vec2{10, 50}));
    // More than two font sizes tall, so the label has wrapped instead of running on in one line.
    EXPECT_GT(box.bottom, 20 + 2 * params.size);
    EXPECT_THAT(ZelText::newAutoAlignText(ui(), stage(), params), Covers(box));

    TextGroup& shadowed = ZelText::newShadowText(ui(), stage(), params);
    // The same words in another order still fill the same box. The shadow has to be wrapped again
    // along with the main text, and with no offset given it covers that box exactly.
    shadowed.setText("two one three");
    EXPECT_THAT(*shadowed.shadow(), Covers(box));
}

TEST_F(TextsTest, TheShadowComesFromTheCallerFirstAndFromTheStyleSecond) {
    const TextStyle shadowed{.color = kBlue, .shadowStyle = 2, .shadowOffset = {2, 3}};
    // Measures the shadow's offset from the bounds as drawn. Rounding keeps fractions of a unit
    // out of the comparison.
    const auto offsetOf = [](const TextGroup& text) {
        const auto shadow = text.shadow()->contentBounds();
        const auto main = text.main().contentBounds();
        return Vec2{std::round(shadow.left - main.left), std::round(shadow.top - main.top)};
    };

    const TextGroup& own = style().newText(stage(), {.style = shadowed, .label = "Hi"});
    EXPECT_EQ(own.main().fillColor(), kBlue);
    // Shadow style 2 is the fixture's second text style, hence red and size 20, while the main
    // text keeps the blue of its own style.
    EXPECT_EQ(own.shadow()->fillColor(), kRed);
    EXPECT_EQ(own.shadow()->fontSize(), 20);
    EXPECT_EQ(&own.child(1), own.shadow());
    EXPECT_EQ(offsetOf(own), (Vec2{2, 3}));

    // Both shadow settings of the caller replace those of the style: style 1 is white, and the
    // offset becomes -1, 0.
    const TextGroup& given = style().newText(
        stage(), {.style = shadowed, .label = "Hi", .shadowStyle = 1, .shadowOffset = Vec2{-1, 0}});
    EXPECT_EQ(given.shadow()->fillColor(), engine::kWhite);
    EXPECT_EQ(offsetOf(given), (Vec2{-1, 0}));

    // A style number that is not configured gives no shadow and does not throw. Aligned texts
    // leave out the shadow their style asks for.
    EXPECT_EQ(style().newText(stage(), {.style = shadowed, .shadowStyle = 9}).shadow(), nullptr);
    EXPECT_EQ(style().newAlignedText(stage(), {.style = shadowed}).shadow(), nullptr);
}

TEST_F(TextsTest, TheKindsOfTextDifferInAnchoringAndInWrappingOnAndroid) {
    // Set before the first call to style(), which goes through library(), so that the library is
    // built for this device.
    options.device = engine::DeviceInfo::android();
    struct Case {
        // A pointer to the factory method, so that one loop can drive the three kinds of text.
        TextGroup& (TextFactory::*make)(engine::Group&, const TextParams&) const;
        StyleRef<TextStyle> shadow;
        bool keepsAnchor;
        bool wraps;
    };
    // A plain new text loses its right edge when its label grows, but wraps; the same call with a
    // shadow does the opposite. Multiline texts keep the anchor without wrapping here, and aligned
    // texts do both.
    for (const Case& c : std::vector<Case>{{&TextFactory::newText, {}, false, true},
                                           {&TextFactory::newText, 1, true, false},
                                           {&TextFactory::newMultilineText, {}, true, false},
                                           {&TextFactory::newAlignedText, {}, true, true}}) {
        TextGroup& score =
            (style().*c.make)(stage(), {.label = "9",
                                        .x = 100,
                                        .referencePoint = ReferencePoint::CenterRight,
                                        .shadowStyle = c.shadow});
        score.setText("1000");
        // The text was placed with its right edge at 100 as "9". Growing to "1000" must push it
        // out to the left only, if the anchor is kept.
        EXPECT_EQ(std::abs(score.contentBounds().right - 100) < 1e-6, c.keepsAnchor);

        const TextGroup& boxed = (style().*c.make)(
            stage(), {.label = "one two three four", .width = 40, .shadowStyle = c.shadow});
        // Taller than two single lines, taking the unwrapped score as the measure of one.
        EXPECT_EQ(boxed.height() > 2 * score.height(), c.wraps);
    }
}

TEST_F(TextsTest, AnAnimatedLabelCallsBackOnceAtItsEndOrAtItsStop) {
    auto& label = stage().add<ZelAnimatedLabel>(
        ui(), style(), ZelAnimatedLabel::Options{.label = "+10", .shadowStyle = 2});
    label.play(logs("end"));
    // Seven frames, a pause and seven more leave the label one frame short of its end: the
    // callback comes with the 15th. The paused second must not count.
    runFrames(7);
    label.pause();
    runFor(1s);
    label.resume();
    runFrames(7);
    EXPECT_THAT(log, IsEmpty());
    runFrames();
    EXPECT_THAT(takeLog(), ElementsAre("end"));
    EXPECT_EQ(label.position(), (Vec2{240, 140}));
    EXPECT_EQ(label.alpha(), 0);
    EXPECT_EQ(label.xScale(), 1.2);

    label.play(logs("stopped"));
    label.stop();
    // The first stop has already reported, so the second must not call back again.
    label.stop();
    runFor(1s);
    EXPECT_THAT(log, ElementsAre("stopped"));
    EXPECT_EQ(label.y(), 140);
}

TEST_F(TextsTest, WordsWrapAfterBlanksAndDashes) {
    // Room for exactly two words and their blanks, measured in the same font and size, so the
    // expected breaks do not depend on the font's real metrics.
    const double width = display().measureText("nn nn ", engine::kSystemFont, 12).width;
    // Blanks and dashes stay at the end of the line they close, but are dropped before the first
    // word. Empty lines vanish. A word wider than the box is not split; it takes a line of its
    // own, and as the first word it leaves an empty line ahead of it.
    for (const auto& [text, lines] :
         std::vector<std::pair<std::string, Lines>>{{"", {}},
                                                    {" -- nn", {"nn"}},
                                                    {"nn nn nn", {"nn nn ", "nn"}},
                                                    {"nnn-nnn", {"nnn-", "nnn"}},
                                                    {"\nnn\n\nuu\n", {"nn", "uu"}},
                                                    {"nn nnnnnnnn nn", {"nn ", "nnnnnnnn", "nn"}},
                                                    {"nnnnnnnn nn", {"", "nnnnnnnn", "nn"}}}) {
        EXPECT_EQ(linesOf(autoWrappedText(stage(), text, {.width = width})), lines) << text;
    }
    // The box spans the full width asked for, not just the text, and is centred on the group's
    // origin.
    EXPECT_THAT(autoWrappedText(stage(), "nn", {.width = 100}),
                Covers(engine::Bounds{-50, -12, 50, 12}));
}

TEST_F(TextsTest, ATextFieldIsTappedTypedIntoAndConfirmed) {
    library();
    engine::Keyboard& keyboard = engine().keyboard();
    auto& group = stage().add<engine::Group>();
    ZelTextField field(display(), keyboard,
                       {.x = 200,
                        .y = 100,
                        .group = &group,
                        .text = "Nubo",
                        .width = 60,
                        .callback = [this](const std::string& text) { log.push_back(text); }});
    // Nothing has the focus yet, so this text must not show up in the log checked below.
    engine().typeText("lost");
    // Off the middle but still on the field, which is 60 wide around x = 200 and so ends at 230.
    tap({225, 100});
    engine().typeText(" runs away!");
    engine().key({.keyName = std::string(engine::kEraseKey)});
    // Typing a whole string reports once, and the erase key reports once more with the shortened
    // text.
    EXPECT_THAT(takeLog(), ElementsAre("Nubo runs away!", "Nubo runs away"));
    EXPECT_THAT(linesOf(*field.textArea()), ElementsAre("Nubo runs ", "away"));
    // Two lines now, yet still centred on y = 100: the field grows both ways.
    EXPECT_NEAR(field.textArea()->contentBounds().center().y, 100, 1e-6);
    // Each change must replace the shown text and not add another beside it.
    EXPECT_EQ(group.numChildren(), 1);

    engine().key({.keyName = std::string(engine::kEnterKey)});
    EXPECT_EQ(keyboard.focus(), nullptr);

    // Takes the focus again after Enter gave it up, so that remove() has a focus to release.
    tap({200, 100});
    field.remove();
    EXPECT_EQ(keyboard.focus(), nullptr);
    EXPECT_EQ(field.nativeTextField(), nullptr);
    EXPECT_EQ(group.numChildren(), 0);
}

TEST_F(TextsTest, ATextFieldMayBeDestroyedByItsOwnCallback) {
    library();
    std::optional<ZelTextField> field;
    // The callback destroys the field that is calling it, so the field must not touch its own
    // members once the callback has returned.
    field.emplace(display(), engine().keyboard(),
                  ZelTextField::Options{.callback = [&](const std::string&) { field.reset(); }});
    tap({0, 0});
    engine().typeText("x");
    EXPECT_FALSE(field);
    EXPECT_EQ(stage().numChildren(), 0);
}

} // namespace
} // namespace test
