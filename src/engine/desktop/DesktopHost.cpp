/*
 * Runs an application in a window, from setting up its directories to its exit status. play builds
 * what the engine needs, then hands launch and the main loop to playToEnd. MainLoop alternates
 * between running the frames that are due and waiting for events until the next one; while the
 * engine is suspended it only handles events. Its renderer and input share the one engine and
 * window.
 */
#include "engine/desktop/DesktopHost.hpp"

#include "engine/Engine.hpp"
#include "engine/core/Console.hpp"
#include "engine/desktop/FramePacer.hpp"
#include "engine/desktop/Host.hpp"
#include "engine/desktop/InstanceLock.hpp"
#include "engine/desktop/Renderer.hpp"
#include "engine/desktop/SystemBrowser.hpp"
#include "engine/desktop/UserDirectories.hpp"
#include "engine/desktop/Window.hpp"
#include "engine/desktop/WindowInput.hpp"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <iostream>

namespace engine {
namespace {

constexpr Size kWindowSize{1136, 640};
/// A signal that another thread takes does not wake the wait for events, so that has a limit.
constexpr Milliseconds kSuspendedWait = 500ms;

Milliseconds realTime() {
    // A steady clock, so that setting the system time neither skips frames nor holds them back.
    return std::chrono::steady_clock::now().time_since_epoch();
}

/// Sleeps until there is input or a frame is due.
class MainLoop {
public:
    MainLoop(Engine& engine, Window& window)
        : engine_(engine), renderer_(window.handle(), engine.display()),
          input_(engine, window.handle(), renderer_) {}

    void run() {
        while (!engine_.hasEnded()) {
            // Each return from suspension gets a new pacer; an old one would count the time away
            // as frames to catch up on.
            FramePacer pacer(realTime());
            while (isRunning()) {
                runFrames(pacer.takeDueFrames(realTime()));
                handleEvents(pacer.timeToNextFrame(realTime()));
            }
            while (engine_.isSuspended()) {
                // No frames run here to apply the game's own choice, so the screen saver is let
                // back in.
                SDL_EnableScreenSaver();
                handleEvents(kSuspendedWait);
            }
        }
    }

private:
    bool isRunning() const { return !engine_.isSuspended() && !engine_.hasEnded(); }

    void runFrames(int count) {
        // Input often wakes the loop before a frame is due, and then there is nothing new to draw.
        if (count == 0) {
            return;
        }
        for (int i = 0; i < count; ++i) {
            engine_.step();
        }
        renderer_.draw();
        input_.followKeyboardFocus();
        engine_.device().isIdleTimerEnabled() ? SDL_EnableScreenSaver() : SDL_DisableScreenSaver();
    }

    void handleEvents(Milliseconds longestWait) {
        SDL_Event event;
        // Rounded up, since SDL takes whole milliseconds: 0.4 would become 0, and the loop would
        // spin until the frame is due.
        const int timeout = static_cast<int>(std::ceil(longestWait.count()));
        bool isExposed = false;
        // Only the first call waits; the polls after it empty the queue, so that no event is left
        // until the next frame.
        for (int got = SDL_WaitEventTimeout(&event, timeout); got != 0;
             got = SDL_PollEvent(&event)) {
            input_.handle(event);
            isExposed |= event.type == SDL_WINDOWEVENT;
        }
        // No frames are drawn during suspension, so a window that was uncovered or resized must be
        // redrawn here.
        if (isExposed && engine_.isSuspended()) {
            renderer_.draw();
        }
    }

    Engine& engine_;
    // Declared before the input, which is constructed with a reference to it.
    Renderer renderer_;
    WindowInput input_;
};

int play(const ApplicationInfo& application, Console& console) {
    const UserDirectories user(application.directoryName);
    // Taken before the window opens, so a second copy fails without showing one. Being older than
    // the engine, the lock is also released after it.
    const InstanceLock lock(user.data);
    Window window(application.title, kWindowSize);
    Engine engine(
        {
            .display = application.display,
            .pixels = window.pixels(),
            .directories = {executableDirectory(), user.data, user.cache},
            .deployment = Deployment::load(user.config / "deployment.json", console),
            .urlOpener = openInSystemBrowser,
            .audio = AudioOutput::Speakers,
            .webPace = WebPopup::Pace::RealTime,
        },
        console);
    if (!application.iconFile.empty()) {
        window.setIcon(engine.files().path(application.iconFile, Directory::Resources));
    }
    MainLoop loop(engine, window);
    return playToEnd(engine, [&] {
        engine.launch(application.create);
        loop.run();
    });
}

} // namespace

int runOnDesktop(const ApplicationInfo& application) {
    Console console(std::cerr);
    // Catches what fails before playToEnd takes over, such as the lock, the window or the engine's
    // construction.
    return reportErrors(console, [&] { return play(application, console); });
}

} // namespace engine
