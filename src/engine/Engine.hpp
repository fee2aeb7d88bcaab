#pragma once

#include "engine/audio/Audio.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Deployment.hpp"
#include "engine/core/Events.hpp"
#include "engine/core/Files.hpp"
#include "engine/device/Device.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Touch.hpp"
#include "engine/net/HttpClient.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Analytics;
class Dialogs;
class Display;
class Engine;
class EventChannel;
class ModuleRegistry;
class Physics;
class Random;
class SceneManager;
class Timers;
class Transitions;

/// A game, as the engine sees it: something that is built at launch and listens from then on.
class Application {
public:
    virtual ~Application() = default;
};

/// All that a host needs to know of a game.
struct ApplicationInfo {
    std::string title;
    std::string directoryName; ///< Under the user's data, cache and configuration directories.
    std::string iconFile;
    DisplayConfig display;
    std::function<std::unique_ptr<Application>(Engine&)> create;
};

/// Owns the platform's services and the application, and runs the frame. It opens no window and
/// reads no real clock: a host feeds it input, calls `step` and draws the display list.
class Engine {
public:
    struct Options {
        DisplayConfig display;
        Size pixels{1136, 640};
        Files::Locations directories;
        Deployment deployment;
        DeviceInfo device = DeviceInfo::desktop();
        Device::UrlOpener urlOpener;
        AudioOutput audio = AudioOutput::Silent;
        HttpClient::Options http;
        /// With both of these set, the same input gives the same run.
        std::optional<std::uint64_t> seed;
        std::optional<Timestamp> launchTime;
    };

    Engine(Options options, Console& console);
    /// Calls `clear`, then destroys the application, then the services.
    ~Engine();

    Console& console();
    Clock& clock();
    Random& random();
    EventChannel& events();
    Timers& timers();
    ModuleRegistry& modules();
    const Files& files();
    const Deployment& deployment();
    Display& display();
    Transitions& transitions();
    SceneManager& scenes();
    Physics& physics();
    Audio& audio();
    HttpClient& http();
    Device& device();
    Dialogs& dialogs();
    Analytics& analytics();

    /// Builds the application, then posts the start event.
    void launch(const std::function<std::unique_ptr<Application>(Engine&)>& create);

    /// One frame of 1/30 s: HTTP answers, timers, a physics step and its contacts, sprites,
    /// transitions and scene effects, the frame event. Does nothing while suspended or ended.
    void step();

    /// Input is delivered at once, between frames; none while suspended or ended.
    void touch(TouchEvent::Phase phase, Vec2 position, TouchId id = 1);
    void key(const KeyEvent& event);

    /// Each posts its event only when it changes anything. Suspending cancels the touches that are
    /// down.
    void suspend();
    void resume();
    bool isSuspended() const;

    /// Posts the exit event, unless the application has posted one itself and asked to end.
    void exit();
    bool hasEnded() const;

    /// Drops all that may call into the application (scenes, display objects, timers, transitions,
    /// requests, sounds, modules), so that it can be destroyed.
    void clear();

private:
    struct Services;

    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> application_;
};

} // namespace engine
