/*
 * Checks the parts that join the engine to a desktop: frame pacing, the lock on a directory, the
 * user's directories, the system browser, and the window with its input. The surroundings are set
 * through environment variables replaced for a scope and through temporary directories. The input
 * tests open a window with SDL's offscreen driver and hand SDL events straight to the input
 * object, then compare the touches that arrive on the engine's channel, written as text.
 */
#include "engine/core/EventChannel.hpp"
#include "engine/core/Files.hpp"
#include "engine/desktop/FramePacer.hpp"
#include "engine/desktop/InstanceLock.hpp"
#include "engine/desktop/Renderer.hpp"
#include "engine/desktop/SystemBrowser.hpp"
#include "engine/desktop/UserDirectories.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/desktop/WindowInput.hpp"
#include "support/EngineTest.hpp"
#include "support/ScopedVariable.hpp"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <array>
#include <fstream>
#include <iterator>

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;

TEST(FramePacerTest, KeepsThirtyFramesASecondAndWritesOffALongStall) {
    FramePacer pacer(1s);
    int frames = 0;
    // The first frame is due at the start and frame n follows n/30 s later. The last step falls at
    // 10.989 s, just before frame 300, so frames 0 to 299 have been taken.
    for (Milliseconds now = 1s; now < 11s - 10ms; now += 7ms) {
        frames += pacer.takeDueFrames(now);
    }
    EXPECT_EQ(frames, 300);
    // Frames 300, 301 and 302 are due by now; the next one falls at 11.1 s, 30 ms away.
    EXPECT_EQ(pacer.takeDueFrames(11s + 70ms), 3);
    EXPECT_NEAR(pacer.timeToNextFrame(11s + 70ms).count(), 30, 1e-6);

    // Far more frames than the limit have fallen due. The rest are dropped, not owed: 10 ms later
    // nothing is due, and after 40 ms, more than one frame's 33.3 ms, just one is.
    EXPECT_EQ(pacer.takeDueFrames(60s), FramePacer::kMaxCatchUp);
    EXPECT_EQ(pacer.takeDueFrames(60s + 10ms), 0);
    EXPECT_EQ(pacer.takeDueFrames(60s + 40ms), 1);
}

TEST(DesktopTest, ADirectoryServesOneCopyAtATime) {
    const TempDirectory temp;
    // This directory does not exist yet, so taking the lock has to cope with that too.
    const auto directory = temp.path() / "new";
    {
        const InstanceLock first(directory);
        EXPECT_THAT([&] { InstanceLock{directory}; },
                    throwsError("another copy is already running on " + directory.string()));
    }
    // The first lock went with its scope, which frees the directory again.
    EXPECT_NO_THROW(InstanceLock{directory});
}

TEST(DesktopTest, DirectoriesFallBackToHomeUnlessTheyAreAbsolute) {
    const ScopedVariable home("HOME", "/home/p");
    const ScopedVariable data("XDG_DATA_HOME", "/data");
    // A relative path is passed over in favour of the default below HOME.
    const ScopedVariable cache("XDG_CACHE_HOME", "relative");
    const ScopedVariable config("XDG_CONFIG_HOME", "");
    const UserDirectories user("game");
    EXPECT_EQ(user.data, "/data/game");
    EXPECT_EQ(user.cache, "/home/p/.cache/game");
    EXPECT_EQ(user.config, "/home/p/.config/game");
}

TEST(DesktopTest, AnAddressReachesTheSystemAsOneArgument) {
    const TempDirectory temp;
    // The search path holds nothing but the empty temporary directory, so the first attempt finds
    // no opener.
    const ScopedVariable path("PATH", temp.path());
    // A shell would split this at the space and the semicolon, run the part in parentheses and
    // trip over the quotes.
    const std::string url = "https://example.org/a b;$(exit)&'\"";
    EXPECT_FALSE(openInSystemBrowser(url));

    const auto opener = temp.path() / "xdg-open";
    const auto pipe = opener.string() + ".out";
    // printf repeats its format for each argument, so an address split in two would show up as two
    // pairs of brackets.
    ASSERT_TRUE(replaceFile(opener, "#!/bin/sh\nprintf '[%s]' \"$@\" > \"$0.out\"\n"));
    ASSERT_EQ(chmod(opener.c_str(), S_IRWXU), 0);
    // The pipe has to exist before the opener starts; otherwise the script's redirection would
    // create an ordinary file, which could be read before it is written.
    ASSERT_EQ(mkfifo(pipe.c_str(), S_IRWXU), 0);
    ASSERT_TRUE(openInSystemBrowser(url));
    // Read as a pipe, which waits for the opener; the program's own reader refuses pipes.
    std::ifstream output(pipe);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(output), {}), '[' + url + ']');
}

using BrokenSystemTest = EngineTest;

TEST_F(BrokenSystemTest, WithoutADisplayOrOpenGLNothingOpensAndTheErrorSaysWhy) {
    const auto refused = [](const std::string& start) {
        return testing::ThrowsMessage<Error>(testing::StartsWith(start));
    };
    {
        const ScopedVariable driver("SDL_VIDEODRIVER", "");
        const ScopedVariable x11("DISPLAY", "");
        const ScopedVariable wayland("WAYLAND_DISPLAY", "");
        EXPECT_THAT(
            [] {
                Window("test", {568, 320});
            },
            throwsError("cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set"));
    }
    const ScopedVariable driver("SDL_VIDEODRIVER", "offscreen");
    // The offscreen driver needs no display, so opening gets further than above and fails only
    // when the OpenGL library cannot be loaded.
    const ScopedVariable library("SDL_VIDEO_EGL_DRIVER", "/nowhere/libEGL.so.1");
    EXPECT_THAT([] { Window("test", {568, 320}); }, refused("cannot open an OpenGL window: "));
    EXPECT_THAT([this] { OffscreenRenderer{display()}; }, refused("cannot draw with OpenGL: "));
}

/// A window half as wide as the screen was at launch, so with bars above and below.
class WindowInputTest : public EngineTest {
protected:
    void mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        const Uint8 state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        input.handle({.button = {.type = type, .button = button, .state = state, .x = x, .y = y}});
    }
    void hover(int x, int y) {
        input.handle({.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}});
    }
    // SDL gives finger positions as fractions of the window, so the fixed 0.5 is half its height.
    void finger(Uint32 type, SDL_FingerID id, float x) {
        input.handle({.tfinger = {.type = type, .fingerId = id, .x = x, .y = 0.5F}});
    }
    void key(Uint32 type, SDL_Keycode code) {
        const Uint8 state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        input.handle({.key = {.type = type, .state = state, .keysym = {.sym = code}}});
    }
    void windowEvent(Uint8 what) {
        input.handle({.window = {.type = SDL_WINDOWEVENT, .event = what}});
    }

    // The order of these members matters: the driver has to be chosen before the window opens, and
    // the renderer and the input both use the window's handle. They are destroyed in reverse.
    ScopedVariable driver{"SDL_VIDEODRIVER", "offscreen"};
    Window window{"test", {568, 640}};
    Renderer renderer{window.handle(), display()};
    WindowInput input{engine(), window.handle(), renderer};
    std::vector<std::string> touches;
    Subscription listener = engine().events().listen<TouchEvent>([this](const TouchEvent& event) {
        touches.push_back(fmt::format("{} {} {:.0f},{:.0f}",
                                      std::array{"down", "move", "up", "cancel"}[int(event.phase)],
                                      event.id, event.position.x, event.position.y));
    });
};

TEST_F(WindowInputTest, TheLeftButtonTouchesTheScreenButNotTheBars) {
    // None of these four events may show up: a move without a press, the right button, a press in
    // the bar above the screen, and the release of that press, although it lies over the screen.
    hover(284, 320);
    mouse(SDL_MOUSEBUTTONDOWN, 284, 320, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 284, 100);
    mouse(SDL_MOUSEBUTTONUP, 284, 320);

    // One window unit is one screen unit here, with x shifted by 44 and y by 160, so (284, 320)
    // becomes (240, 160). Once begun on the screen, a touch is followed into the bars without
    // being clamped: (0, 100) gives (-44, -60).
    mouse(SDL_MOUSEBUTTONDOWN, 284, 320);
    hover(0, 170);
    mouse(SDL_MOUSEBUTTONUP, 0, 100);
    EXPECT_THAT(touches, ElementsAre("down 1 240,160", "move 1 -44,10", "up 1 -44,-60"));
}

TEST_F(WindowInputTest, FingersKeepTheirIdentity) {
    display().setMultitouch(true);
    // A quarter of the 568 units across is 142, less 44 is 98. SDL's 70 and 71 become 2 and 3, the
    // mouse having 1, and the second finger keeps its 3 after the first has gone.
    finger(SDL_FINGERDOWN, 70, 0.25F);
    finger(SDL_FINGERDOWN, 71, 0.75F);
    finger(SDL_FINGERUP, 70, 0.25F);
    finger(SDL_FINGERMOTION, 71, 0.5F);
    // Minimising cancels the finger that is still down, at its last position.
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_THAT(touches, ElementsAre("down 2 98,160", "down 3 382,160", "up 2 98,160",
                                     "move 3 240,160", "cancel 3 240,160"));
}

TEST_F(WindowInputTest, FocusSuspendsAndResumesAndEscapeIsTheBackKey) {
    windowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    EXPECT_TRUE(engine().isSuspended());
    // The engine has to be resumed first, since a suspended one ignores the back key. The press of
    // Escape alone does nothing; its release ends the application.
    windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    key(SDL_KEYUP, SDLK_a);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    EXPECT_FALSE(engine().hasEnded());
    key(SDL_KEYUP, SDLK_ESCAPE);
    EXPECT_TRUE(engine().hasEnded());
}

} // namespace
} // namespace test
