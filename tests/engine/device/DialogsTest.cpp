#include "engine/device/Dialogs.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/device/Keyboard.hpp"
#include "engine/display/Text.hpp"
#include "support/EngineTest.hpp"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

const Text* findText(const Group& group, std::string_view wanted) {
    for (const auto& child : group.children()) {
        const auto* inner = dynamic_cast<const Group*>(child.get());
        const auto* text = inner ? findText(*inner, wanted) : dynamic_cast<Text*>(child.get());
        if (text != nullptr && text->text() == wanted) {
            return text;
        }
    }
    return nullptr;
}

class SystemViews : public EngineTest {
protected:
    void SetUp() override {
        gameTouches_ = engine().events().listen<TouchEvent>([this] { ++gameInput; });
        gameKeys_ = engine().events().listen<KeyEvent>([this] { ++gameInput; });
    }

    void ask(std::string message, std::vector<std::string> buttons) {
        dialogs().showAlert({"Title", std::move(message), std::move(buttons),
                             [this](int button) { answers.push_back(button); }});
        runFor(1s);
    }

    Vec2 placeOf(std::string_view label) {
        const Text* text = findText(display().systemLayer(), label);
        ensure(text != nullptr, label);
        return text->contentBounds().center();
    }

    Dialogs& dialogs() { return engine().dialogs(); }
    Keyboard& keyboard() { return engine().keyboard(); }
    void press(std::string_view key) { engine().key({.keyName = std::string(key)}); }

    std::vector<int> answers;
    int gameInput = 0;

private:
    Subscription gameTouches_;
    Subscription gameKeys_;
};

TEST_F(SystemViews, AnAlertIsAnsweredOnlyByAWholeTapOnAButton) {
    ask("Sure?", {"No", "Yes"});
    tap({-40, 5});
    drag(placeOf("Yes"), placeOf("No"), 2);
    EXPECT_THAT(answers, IsEmpty());

    tap(placeOf("Yes"));
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_EQ(gameInput, 0);
    EXPECT_EQ(dialogs().openAlert(), nullptr);
    EXPECT_EQ(display().systemLayer().numChildren(), 0);
}

TEST_F(SystemViews, AnAlertTakesNewTouchesEvenFromTheHolderOfAll) {
    using Phase = TouchEvent::Phase;
    std::vector<Phase> held;
    auto& holder = display().add<Group>();
    holder.on<TouchEvent>([&](const TouchEvent& touch) { held.push_back(touch.phase); });
    display().setFocus(holder);

    engine().touch(Phase::Began, {0, 0}, 1);
    ask("Sure?", {"No", "Yes"});
    engine().touch(Phase::Ended, placeOf("No"), 1);
    tap({-40, 5});
    tap(placeOf("Yes"));
    EXPECT_THAT(answers, ElementsAre(2));
    EXPECT_THAT(held, ElementsAre(Phase::Began, Phase::Ended));

    tap({0, 0});
    EXPECT_THAT(held, testing::SizeIs(4));
}

TEST_F(SystemViews, AlertsWaitTheirTurnAndTheBackKeyAnswersOnlyTheOpenOne) {
    dialogs().showAlert({.message = "first", .onAnswer = [this](int) { ask("third", {"C"}); }});
    ask("second", {"B"});
    EXPECT_FALSE(dialogs().answer(0));
    EXPECT_FALSE(dialogs().answer(2));
    tap(placeOf("OK"));
    EXPECT_EQ(dialogs().openAlert()->message, "second");

    pressBack();
    EXPECT_EQ(dialogs().openAlert()->message, "third");
    EXPECT_TRUE(dialogs().answer(1));
    EXPECT_THAT(answers, ElementsAre(0, 1));
    EXPECT_EQ(gameInput, 0);
    EXPECT_FALSE(engine().hasEnded());
}

TEST_F(SystemViews, NoMessagePushesTheButtonsOffTheScreen) {
    ask(std::string(300, '\n') + std::string(5000, 'W'), {"A", "B", "C"});
    EXPECT_TRUE(display().screen().visible.contains(placeOf("Title")));
    EXPECT_TRUE(display().screen().visible.contains(placeOf("C")));
}

TEST_F(SystemViews, OnlyTheStartOfAnEndlessTextIsLaidOut) {
    const std::string message(1'000'000, 'm');
    const std::string label(1'000'000, 'b');
    ask(message, {label, "OK"});
    EXPECT_EQ(findText(display().systemLayer(), message), nullptr);
    EXPECT_EQ(findText(display().systemLayer(), label), nullptr);
    EXPECT_TRUE(display().screen().visible.contains(placeOf("OK")));
}

TEST_F(SystemViews, TheIndicatorBlocksTheGameButNotAnAlert) {
    ask("Oops", {"Fine"});
    dialogs().setActivityIndicator(true);
    dialogs().setActivityIndicator(true);
    tap(placeOf("Fine"));
    tap({5, 5});
    EXPECT_THAT(answers, ElementsAre(1));
    EXPECT_EQ(gameInput, 0);

    dialogs().setActivityIndicator(false);
    tap({5, 5});
    EXPECT_EQ(gameInput, 2);
}

TEST_F(SystemViews, AFieldReportsTheEditsMadeWhileItHasTheFocus) {
    using enum TextInputEvent::Phase;
    std::vector<std::pair<TextInputEvent::Phase, std::string>> heard;
    TextField& field = keyboard().addTextField({100, 100, 300, 130});
    field.on<TextInputEvent>(
        [&](const auto& event) { heard.emplace_back(event.phase, event.text); });
    field.setText("a");
    engine().typeText("unfocused");
    tap({200, 115});
    engine().typeText("\n\xC3\xA9");
    press(kEraseKey);
    press(kEnterKey);
    ask("Wait", {"OK"});
    engine().typeText("covered");
    press(kEraseKey);
    pressBack();
    pressBack();

    using testing::Pair;
    EXPECT_THAT(heard, ElementsAre(Pair(Began, "a"), Pair(Edited, "a\xC3\xA9"), Pair(Edited, "a"),
                                   Pair(Submitted, "a"), Pair(Ended, "a")));
    EXPECT_EQ(gameInput, 0);
}

TEST_F(SystemViews, AFieldMayRemoveItselfInAnEdit) {
    TextField& field = keyboard().addTextField({-1000, 0, -500, 500});
    field.on<TextInputEvent>([&](const TextInputEvent& event) {
        if (event.phase == TextInputEvent::Phase::Edited) {
            field.removeSelf();
        }
    });
    keyboard().setFocus(&field);
    engine().typeText("a");
    engine().typeText("b");
    EXPECT_EQ(keyboard().focus(), nullptr);
}

} // namespace
} // namespace test
