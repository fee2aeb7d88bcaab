#pragma once

#include "engine/core/Handle.hpp"

#include <functional>

namespace engine {
class Device;
class EventChannel;
} // namespace engine

namespace zel {

/// Three independent listeners for the back key: an action, a blocker and a quit handler. Adding
/// the blocker or the quit handler twice, or removing what is not there, changes nothing.
class ZelBackKeyListeners {
public:
    /// `events` is the global channel.
    ZelBackKeyListeners(engine::EventChannel& events, engine::Device& device)
        : events_(events), device_(device) {}

    /// Runs `action` when the back key is released. Throws while another action is installed.
    void addBackKeyListener(std::function<void()> action);
    void removeBackKeyListener() { action_.cancel(); }

    /// Handles every key event, so that the back key does not end the application.
    void addBackKeyBlocker();
    void removeBackKeyBlocker() { blocker_.cancel(); }

    /// A release of the back key posts the exit event and ends the application.
    void addQuitAppEvent();
    void removeQuitAppEvent() { quit_.cancel(); }

    /// On entering the home screen, where the back key quits.
    void addHomeBackKeyListener();
    /// On leaving it: from then on the back key does nothing.
    void removeHomeBackKeyListener();

private:
    engine::Subscription onBackRelease(std::function<void()> action);

    engine::EventChannel& events_;
    engine::Device& device_;
    engine::Subscription action_;
    engine::Subscription blocker_;
    engine::Subscription quit_;
};

} // namespace zel
