/*
 * Builds the engine's services in one struct and runs launch, the stages of a frame and input
 * through `perform`, which drops the work unless the engine is running and tidies up after it. The
 * accessors hand out references into that struct, good for as long as the engine lives. `state_`
 * decides what gets through: suspending and resuming switch it back and forth, and `exit` ends it
 * for good. On destruction `clear` empties the services before the application and then the
 * services themselves go.
 */
#include "engine/Engine.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/ModuleRegistry.hpp"
#include "engine/core/Random.hpp"
#include "engine/core/Timers.hpp"
#include "engine/device/Analytics.hpp"
#include "engine/device/Dialogs.hpp"
#include "engine/device/GraphClient.hpp"
#include "engine/device/Keyboard.hpp"
#include "engine/device/LocalNotifications.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Transitions.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/SceneManager.hpp"

#include <utility>

namespace engine {
namespace {

HttpClient::Options httpOptions(const Engine::Options& options) {
    HttpClient::Options http = options.http;
    // A file that the host has set wins; the deployment's value only fills the gap.
    if (http.caFile.empty()) {
        http.caFile = options.deployment.value("tls.caFile");
    }
    return http;
}

} // namespace

/// In order of construction: each may use those above it.
struct Engine::Services {
    // Members are initialised in the order of their declaration, so `options` is filled before
    // `clock` and the rest read it. Destruction runs the other way, from `scenes` up, so no
    // service outlives one that it was given. Keep both in mind when moving a member.
    Services(Options given, Console& output) : options(std::move(given)), console(output) {}

    Options options;
    Console& console;
    Clock clock{options.launchTime};
    Random random{options.seed};
    EventChannel events;
    Timers timers{clock};
    Files files{options.directories, console};
    Device device{options.device, options.urlOpener};
    Analytics analytics{files};
    LocalNotifications localNotifications{files, clock, console};
    Audio audio{options.audio, files, clock, console};
    HttpClient http{httpOptions(options)};
    GraphClient graphClient{options.deployment, http, events};
    Physics physics;
    Display display{options.display, options.pixels, files, events};
    Transitions transitions{clock};
    Dialogs dialogs{display};
    WebPopup webPopup{display, http, files, options.webPace};
    Keyboard keyboard{display};
    ModuleRegistry modules;
    SceneManager scenes{display, clock, modules};
};

Engine::Engine(Options options, Console& console)
    : services_(std::make_unique<Services>(std::move(options), console)) {}

Engine::~Engine() {
    // Both steps need `services_` alive, since the destructors of the application and of its
    // objects can still call the accessors.
    clear();
    application_.reset();
}

Console& Engine::console() {
    return services_->console;
}

Clock& Engine::clock() {
    return services_->clock;
}

Random& Engine::random() {
    return services_->random;
}

EventChannel& Engine::events() {
    return services_->events;
}

Timers& Engine::timers() {
    return services_->timers;
}

ModuleRegistry& Engine::modules() {
    return services_->modules;
}

const Files& Engine::files() {
    return services_->files;
}

const Deployment& Engine::deployment() {
    return services_->options.deployment;
}

Display& Engine::display() {
    return services_->display;
}

Transitions& Engine::transitions() {
    return services_->transitions;
}

SceneManager& Engine::scenes() {
    return services_->scenes;
}

Physics& Engine::physics() {
    return services_->physics;
}

Audio& Engine::audio() {
    return services_->audio;
}

HttpClient& Engine::http() {
    return services_->http;
}

Device& Engine::device() {
    return services_->device;
}

Dialogs& Engine::dialogs() {
    return services_->dialogs;
}

WebPopup& Engine::webPopup() {
    return services_->webPopup;
}

Keyboard& Engine::keyboard() {
    return services_->keyboard;
}

Analytics& Engine::analytics() {
    return services_->analytics;
}

LocalNotifications& Engine::localNotifications() {
    return services_->localNotifications;
}

SocialNetwork& Engine::socialNetwork() {
    const auto& supplied = services_->options.socialNetwork;
    return supplied ? *supplied : services_->graphClient;
}

GameNetwork* Engine::gameNetwork() {
    return services_->options.gameNetwork.get();
}

Accelerometer* Engine::accelerometer() {
    return services_->options.accelerometer.get();
}

// The state is tested on entry only, so an action that suspends or ends the engine is still
// followed by the clean-up. A nested call would destroy removed objects while the outer callback
// may be using them, and would reset the exit flag too early.
void Engine::perform(const std::function<void()>& action) {
    if (state_ != State::Running) {
        return;
    }
    // The flag covers one action, so an exit event posted during an earlier one does not pass for
    // the announcement of a later request.
    isExitPosted_ = false;
    action();
    display().destroyRemoved();
    localNotifications().save();
    if (device().isExitRequested()) {
        exit();
    }
}

void Engine::launch(const std::function<std::unique_ptr<Application>(Engine&)>& create) {
    // Listening starts before the application is built, so that an exit event posted from its
    // constructor counts too. The `|=` keeps the flag set when other system events follow within
    // the same action.
    exitListener_ = events().listen<SystemEvent>([this](const SystemEvent& event) {
        isExitPosted_ |= event.type == SystemEvent::Type::ApplicationExit;
    });
    perform([&] {
        application_ = create(*this);
        application_->onLaunch();
    });
    // A `perform` of its own: an application that asks to end while it launches has ended by now
    // and gets no start event.
    perform([this] { post(SystemEvent::Type::ApplicationStart); });
}

// Each stage has its own `perform`, so removed objects are gone before the next stage runs, and a
// stage that suspends or ends the engine keeps the later ones from running.
void Engine::step() {
    perform([this] { http().poll(); });
    // The count rises inside the action, so frames skipped while suspended take no game time. The
    // first frame that runs is number 1.
    perform([this] { timers().advanceTo(timeOfFrame(++frame_)); });
    perform([this] { audio().advance(); });
    perform([this] { physics().step(); });
    perform([this] { display().advanceSprites(clock().now()); });
    perform([this] { transitions().advance(); });
    perform([this] { scenes().advance(); });
    perform([this] { dialogs().advance(); });
    perform([this] { webPopup().advance(); });
    perform([this] { events().dispatch(FrameEvent{.time = clock().now()}); });
}

void Engine::touch(TouchEvent::Phase phase, Vec2 position, TouchId id) {
    // Moves and ends count only for a touch that is known to be down. After `cancelTouches`, the
    // real lifting of the finger is therefore ignored.
    if (phase != TouchEvent::Phase::Began && !touchesDown_.contains(id)) {
        return;
    }
    perform([&] {
        const TouchEvent event{
            .phase = phase, .position = position, .id = id, .time = clock().now()};
        // The map is brought up to date before the event goes out, so a callback that leads back
        // here finds the present touches.
        if (event.isOver()) {
            touchesDown_.erase(id);
        } else {
            touchesDown_[id] = position;
        }
        display().dispatchTouch(event);
    });
}

void Engine::key(const KeyEvent& event) {
    perform([&] {
        // The `||` stops at the first taker, so later ones never see a key that has been handled.
        const bool isHandled = dialogs().handleKey(event) || keyboard().handleKey(event) ||
                               webPopup().handleKey(event) || events().dispatch(event);
        if (event.isBackRelease() && !isHandled && !scenes().isChanging()) {
            // This only records the request; `perform` grants it once the action has returned.
            device().requestExit();
        }
    });
}

void Engine::typeText(std::string_view text) {
    if (dialogs().openAlert() == nullptr) {
        perform([&] { keyboard().type(text); });
    }
}

void Engine::suspend() {
    // Must come before the state changes, because `touch` goes through `perform`, which would drop
    // the cancellations once suspended.
    cancelTouches();
    perform([this] {
        state_ = State::Suspended;
        // `post` dispatches directly, so the event is delivered although the state is no longer
        // running.
        post(SystemEvent::Type::ApplicationSuspend);
        audio().setSuspended(true);
    });
}

void Engine::resume() {
    if (state_ != State::Suspended) {
        return;
    }
    // The state comes first, or `perform` below would drop the resume event.
    state_ = State::Running;
    audio().setSuspended(false);
    perform([this] { post(SystemEvent::Type::ApplicationResume); });
}

bool Engine::isSuspended() const {
    return state_ == State::Suspended;
}

// Works while suspended too, since it does not go through `perform`. The state is swapped before
// the event is posted, so a listener that calls `exit` again posts no second one.
void Engine::exit() {
    const bool isAnnounced = isExitPosted_ && device().isExitRequested();
    if (std::exchange(state_, State::Ended) != State::Ended && !isAnnounced) {
        post(SystemEvent::Type::ApplicationExit);
    }
}

bool Engine::hasEnded() const {
    return state_ == State::Ended;
}

Engine::Counts Engine::counts() const {
    return {
        .objects = services_->display.objectCount(),
        .bodies = services_->physics.bodies().size(),
        .timers = services_->timers.activeCount(),
        .transitions = services_->transitions.activeCount(),
        .listeners = services_->events.listenerCount(),
    };
}

void Engine::clear() {
    // Objects go first: their destructors may use their scene, and the scene any other module.
    display().stage().removeChildren();
    // Removing an object does not destroy it yet. Each later pass collects what the steps before
    // it have removed.
    display().destroyRemoved();
    scenes().clear();
    modules().clear();
    display().destroyRemoved();
    dialogs().clear();
    webPopup().cancel();
    keyboard().clear();
    display().destroyRemoved();
    timers().cancelAll();
    transitions().cancelAll();
    http().cancelAll();
    audio().clear();
    events().clear();
}

void Engine::post(SystemEvent::Type type) {
    events().dispatch(SystemEvent{.type = type});
}

void Engine::cancelTouches() {
    // Iterates over a copy, because `touch` erases from `touchesDown_`. Each cancellation carries
    // the last position stored for its touch.
    for (const auto& [id, position] : std::map(touchesDown_)) {
        touch(TouchEvent::Phase::Cancelled, position, id);
    }
}

} // namespace engine
