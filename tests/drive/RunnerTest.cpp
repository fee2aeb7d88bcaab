/*
 * Drives an engine through text commands and checks the JSON answers, the exit status and what
 * happens in the engine. A script of several lines goes through serve, which stops at the end of
 * the input, of the application or at an error, while execute runs one command and returns its
 * answer. Tests set the stage directly on the engine and its display, then ask the runner what it
 * sees. The last tests cover parseCommandLine, which yields either the runner's options or an exit
 * status.
 */
#include "drive/Runner.hpp"

#include "drive/CommandLine.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Timers.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/device/LocalNotifications.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Sprite.hpp"
#include "engine/display/Text.hpp"
#include "engine/physics/Physics.hpp"
#include "support/EngineTest.hpp"
#include "support/ScopedVariable.hpp"
#include "support/Sight.hpp"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

// The order of the members matters: the console writes to errors, the runner takes the path of
// temp and the console, and the two references point into the runner. Each must be declared after
// what it uses.
class RunnerTest : public testing::Test {
protected:
    /// Returns the answers; the status is in `status`.
    std::string serve(const std::string& commands) {
        std::istringstream input(commands);
        std::ostringstream answers;
        status = runner.serve(input, answers);
        return answers.str();
    }

    TempDirectory temp;
    std::ostringstream errors;
    Console console{errors};
    drive::Runner runner{{.create = [](Engine&) { return std::make_unique<Application>(); }},
                         {.data = temp.path(), .pixels = {240, 160}},
                         console};
    Engine& engine = runner.engine();
    Display& display = engine.display();
    // Neither of the results expected below, so a test cannot pass on a status that serve never
    // set.
    int status = -1;
};

TEST_F(RunnerTest, AnswersEveryLineAndExitsAtTheEndOfItsInput) {
    std::vector<std::string> heard;
    const auto touches = engine.events().listen<TouchEvent>([&](const TouchEvent& event) {
        heard.push_back(fmt::format("{} {} {}", event.id, event.position.x, event.position.y));
    });
    // Nine commands give nine answers, although the script mixes leading spaces, a tab, a carriage
    // return and a last line without a line break.
    EXPECT_EQ(serve("down -1.5 2 7\n  move\t3 4 7\r\nup 5 6 7\ndown 8 9\nframes 30\n"
                    "suspend\nframes 5\nresume\nframes 0"),
              "{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n{}\n");
    // A touch without an id gets 1. No command lifts the touch at 8 9, yet a second event arrives
    // with its id and place.
    EXPECT_THAT(heard, ElementsAre("7 -1.5 2", "7 3 4", "7 5 6", "1 8 9", "1 8 9"));
    // The 30 frames make one second; the 5 frames during the suspension add nothing.
    EXPECT_EQ(engine.clock().now(), 1s);
    EXPECT_TRUE(engine.hasEnded());
    EXPECT_EQ(status, 0);
}

TEST_F(RunnerTest, StopsWhenTheApplicationEndsItself) {
    EXPECT_EQ(serve("back\nlook\n"), "{}\n");
    EXPECT_EQ(status, 0);
}

TEST_F(RunnerTest, StopsWithAFailureAtAnErrorOfTheApplication) {
    // At 30 frames a second the timer is due on the 30th frame. So "frames 29" is answered,
    // "frames 1" meets the error and gets no answer, and "look" is never reached.
    engine.timers().schedule(1s, [this] { display.add<Image>("missing.png"); });
    EXPECT_EQ(serve("frames 29\nframes 1\nlook\n"), "{}\n");
    EXPECT_THAT(errors.str(), testing::MatchesRegex("error: [^\n]*missing.png[^\n]*\n"));
    EXPECT_EQ(status, 1);
}

TEST_F(RunnerTest, WithoutOpenGLAShotEndsTheRunWithOneLine) {
    // SDL is pointed to an EGL library that does not exist. The frame before the shot is still
    // answered, as it needs no OpenGL.
    const ScopedVariable library("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so.1");
    EXPECT_EQ(serve("frames 1\nshot " + (temp.path() / "a.png").string() + "\nlook\n"), "{}\n");
    EXPECT_THAT(errors.str(), testing::MatchesRegex("error: cannot draw with OpenGL: [^\n]*\n"));
    EXPECT_EQ(status, 1);
}

TEST_F(RunnerTest, ABadCommandIsAnsweredAndDoesNothing) {
    for (const char* line :
         {"", "dance", "frames", "frames -1", "frames 1.5", "frames 1 2", "frames 99999999999",
          "down 1", "down 1 nan", "up 1 2 x", "back now", "look around", "answer 1", "shot"}) {
        EXPECT_TRUE(member(runner.execute(line), "error").is_string()) << line;
    }
    // Shows that a malformed command is refused before it acts: "frames 1 2" ran no frame and
    // "back now" did not end the application.
    EXPECT_EQ(engine.clock().now(), 0s);
    EXPECT_FALSE(engine.hasEnded());
}

TEST_F(RunnerTest, LookListsWhatCanBeSeenFromBackToFront) {
    auto& camera = display.add<Group>();
    // Bounds are expected in the coordinates of the screen, so they include this shift: the image
    // of 20 by 10, centred on the camera's origin, spans 990 to 1010.
    camera.setX(1000);
    camera.add<Image>("assets/icon.png", Size{20, 10});
    const SheetFrame frame{.width = 4, .height = 2, .sourceWidth = 4, .sourceHeight = 2};
    const auto layout = std::make_shared<SheetLayout>(SheetLayout{{frame, frame}});
    // The sequence shows frame 2 of the sheet, and the answer names that frame. Its size of 4 by 2
    // gives the bounds 998 to 1002.
    camera.add<Sprite>(ImageSheet(display, "assets/icon.png", layout),
                       std::vector{Sequence{"s", {2}}});
    auto& ball = camera.add<Rect>(Bounds{0, 0, 10, 10});
    ball.setId("ball");
    // The body's bounds come from this circle and not from the rectangle: centre 1005 and radius
    // 15 give 990 to 1020. Its x and y stay relative to the camera, hence 5 and 5.
    const std::array circle{Fixture{Circle{15}}};
    engine.physics().addBody(ball, BodyType::Dynamic, circle).setLinearVelocity({30, -60});

    auto& clear = display.add<Group>();
    // Three things that must be left out of the answer: a text within a transparent group, an
    // inactive body and an invisible text.
    clear.setAlpha(0);
    clear.add<Text>("clear");
    engine.physics().addBody(clear, BodyType::Static, circle).setActive(false);
    display.add<Text>("hidden").setVisible(false);
    display.add<Text>("shown", TextOptions{.topLeft = {1, 2}, .box = {100, 50}});

    EXPECT_EQ(runner.execute("look"), Json::parse(R"({
        "scene": null, "overlay": null, "alert": null, "web": null,
        "texts": [{"text": "shown", "bounds": [1, 2, 101, 52]}],
        "images": [{"file": "assets/icon.png", "bounds": [990, -5, 1010, 5]},
                   {"file": "assets/icon.png", "frame": 2, "bounds": [998, -1, 1002, 1]}],
        "bodies": [{"id": "ball", "x": 5, "y": 5, "vx": 30, "vy": -60,
                    "bounds": [990, -10, 1020, 20]}]})"));
}

TEST_F(RunnerTest, AnAlertIsSeenAndAnswered) {
    int pressed = 0;
    engine.dialogs().showAlert({"Title", "Text", {"No", "Yes"}, [&](int b) { pressed = b; }});
    EXPECT_THAT(Sight(runner.execute("look")).alert.value(),
                testing::FieldsAre("Title", "Text", ElementsAre("No", "Yes")));
    // Buttons count from 1, so 3 is refused here. The refusal must leave the alert open, or the
    // next answer would find nothing to press.
    EXPECT_TRUE(runner.execute("answer 3").contains("error"));
    runner.execute("answer 2");
    EXPECT_EQ(pressed, 2);
    EXPECT_FALSE(Sight(runner.execute("look")).alert);
}

TEST_F(RunnerTest, AWebPopupIsSeen) {
    engine.webPopup().show(
        {.url = "page.html", .bounds = {1, 2, 30, 40}, .baseDirectory = Directory::Documents});
    EXPECT_THAT(Sight(runner.execute("look")).web.value(),
                testing::FieldsAre(testing::EndsWith("page.html"), Bounds{1, 2, 30, 40}));
}

TEST_F(RunnerTest, TheJournalTellsEachThingOnceButRemindersWhileTheyLast) {
    engine.audio().play(engine.audio().loadSound("assets/Sounds/button2.mp3"));
    engine.analytics().start("");
    engine.analytics().logEvent("won");
    engine.localNotifications().schedule(60s, {.alert = "Come back"});
    engine.http().request({},
                          [this](const auto&) { engine.device().openUrl("https://a.example"); });
    // The address is opened only in the callback of the request, so that must have run before the
    // journal is read.
    runner.execute("settle");
    EXPECT_EQ(runner.execute("journal"), Json::parse(R"({
        "sounds": [{"file": "assets/Sounds/button2.mp3", "pitch": 1}], "events": ["won"],
        "opened": ["https://a.example"], "reminders": [{"seconds": 60, "alert": "Come back"}]})"));

    // Three seconds of frames later the reminder still reads 60: it tells the delay it was given
    // and does not count down.
    runner.execute("frames 90");
    EXPECT_EQ(runner.execute("journal"), Json::parse(R"({
        "sounds": [], "events": [], "opened": [],
        "reminders": [{"seconds": 60, "alert": "Come back"}]})"));
}

TEST_F(RunnerTest, AShotIsAPng) {
    // The space shows that the path is the whole rest of the line.
    const auto file = temp.path() / "a shot.png";
    EXPECT_EQ(runner.execute("shot " + file.string()), Json::object());
    EXPECT_THAT(readFile(file).value_or(""), testing::StartsWith("\x89PNG"));
    // Two ways to fail: a path below a regular file cannot be opened, while /dev/full opens but
    // refuses what is written.
    EXPECT_TRUE(runner.execute("shot " + (file / "below").string()).contains("error"));
    EXPECT_TRUE(runner.execute("shot /dev/full").contains("error"));
}

auto parse(std::vector<const char*> arguments) {
    // Stands in the place of the program's name, which the parser expects first.
    arguments.insert(arguments.begin(), "nubo-drive");
    return drive::parseCommandLine(static_cast<int>(arguments.size()), arguments.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
    // If the parser returned a status instead, std::get would throw and fail the test.
    const auto options = std::get<drive::Runner::Options>(
        parse({"--data", "d", "--deployment", "f", "--seed", "7", "--now", "2026-02-28T23:04:05",
               "--device", "ipad", "--pixels", "2048x1536"}));
    EXPECT_EQ(options.data, "d");
    EXPECT_EQ(options.deployment, "f");
    EXPECT_EQ(options.seed, 7);
    EXPECT_EQ(toLocalDate(options.now.value()), (DateTime{2026, 2, 28, 23, 4, 5, 7}));
    EXPECT_EQ(options.device.model, DeviceInfo::ipad().model);
    EXPECT_EQ(options.pixels, (Size{2048, 1536}));
}

TEST(CommandLineTest, RefusesMalformedOptions) {
    const auto refused = testing::VariantWith<int>(testing::Ne(0));
    EXPECT_THAT(parse({}), refused);
    for (const char* option :
         {"--seed=x", "--now=2026-01-05", "--now=2026-02-30T12:00:00", "--now=2026-01-05T12:00:00Z",
          "--device=toaster", "--pixels=640", "--pixels=0x640", "--pixels=9x9x9"}) {
        // The data directory is given each time, so that only the malformed option can be the
        // cause of the refusal.
        EXPECT_THAT(parse({"--data=d", option}), refused) << option;
    }
}

} // namespace
} // namespace test
