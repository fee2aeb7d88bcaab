#pragma once

#include "engine/audio/Audio.hpp"
#include "engine/core/Clock.hpp"
#include "engine/core/Deployment.hpp"
#include "engine/core/Events.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Handle.hpp"
#include "engine/device/Device.hpp"
#include "engine/display/Screen.hpp"
#include "engine/display/Touch.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/web/WebPopup.hpp"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Accelerometer;
class Analytics;
class Dialogs;
class Display;
class Engine;
class EventChannel;
class GameNetwork;
class Keyboard;
class LocalNotifications;
class ModuleRegistry;
class Physics;
class Random;
class SceneManager;
class SocialNetwork;
class Timers;
class Transitions;

/// A game, as the engine sees it: something that is built at launch and listens from then on.
class Application {
public:
    virtual ~Application() = default;

    /// The place to show the first scene. Were the constructor to do that and then throw, what it
    /// had put on the display would outlive the application that it refers to.
    virtual void onLaunch() {}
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
        HttpClient::Options http; ///< Without a `caFile`, that of the deployment's "tls.caFile".
        WebPopup::Pace webPace = WebPopup::Pace::Simulated;
        /// What a device may bring along. Without a social network of its own it gets a
        /// `GraphClient`.
        std::shared_ptr<SocialNetwork> socialNetwork;
        std::shared_ptr<GameNetwork> gameNetwork;
        std::shared_ptr<Accelerometer> accelerometer;
        /// With both of these set, the same input gives the same run.
        std::optional<std::uint64_t> seed;
        std::optional<Timestamp> launchTime;
    };

    /// How much is alive. After a round trip through the game, a figure that has grown is a leak.
    struct Counts {
        std::size_t objects = 0;
        std::size_t bodies = 0;
        std::size_t timers = 0;
        std::size_t transitions = 0;
        std::size_t listeners = 0; ///< On the global channel.

        bool operator==(const Counts&) const = default;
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
    WebPopup& webPopup();
    Keyboard& keyboard();
    Analytics& analytics();
    LocalNotifications& localNotifications();
    SocialNetwork& socialNetwork();
    /// Each is null on a device without one.
    GameNetwork* gameNetwork();
    Accelerometer* accelerometer();

    /// Builds the application, calls its `onLaunch`, then posts the start event.
    void launch(const std::function<std::unique_ptr<Application>(Engine&)>& create);

    /// One frame of 1/30 s: HTTP answers, timers, a physics step and its contacts, sprites,
    /// transitions and scene effects, the frame event. Does nothing while suspended or ended.
    void step();

    /// Input is delivered at once, between frames; none while suspended or ended.
    void touch(TouchEvent::Phase phase, Vec2 position, TouchId id = 1);
    /// An open alert, a focused text field and the web popup, in this order, get a key first. While
    /// a scene changes nobody may be listening for the back key, so it does not end the
    /// application.
    void key(const KeyEvent& event);
    /// UTF-8 text for the field that has the keyboard focus, unless an alert is open.
    void typeText(std::string_view text);
    /// Runs anything that may call into the application, such as input that goes straight to a
    /// service. Afterwards removed objects are destroyed and a request to end is granted. Call it
    /// only from outside all callbacks.
    void perform(const std::function<void()>& action);

    /// Each posts its event only when it changes anything. Suspending cancels the touches that are
    /// down.
    void suspend();
    void resume();
    bool isSuspended() const;

    /// Posts the exit event, unless the application has posted one itself and asked to end.
    void exit();
    bool hasEnded() const;

    Counts counts() const;

    /// Drops all that may call into the application (scenes, display objects, timers, transitions,
    /// requests, sounds, modules, listeners), so that it can be destroyed.
    void clear();

private:
    struct Services;
    enum class State { Running, Suspended, Ended };

    void post(SystemEvent::Type type);
    void cancelTouches();

    std::unique_ptr<Services> services_;
    std::unique_ptr<Application> application_;
    State state_ = State::Running;
    std::int64_t frame_ = 0;
    std::map<TouchId, Vec2> touchesDown_;
    Subscription exitListener_;
    bool isExitPosted_ = false; ///< By the application, within the present `perform`.
};

} // namespace engine
