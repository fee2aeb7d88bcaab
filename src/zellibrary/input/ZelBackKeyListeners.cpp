#include "zellibrary/input/ZelBackKeyListeners.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "engine/device/Device.hpp"

#include <utility>

namespace zel {

void ZelBackKeyListeners::addBackKeyListener(std::function<void()> action) {
    engine::ensure(!action_.isActive(), "Already has a back button listener, remove old one first");
    action_ = onBackRelease(std::move(action));
}

void ZelBackKeyListeners::addBackKeyBlocker() {
    if (!blocker_.isActive()) {
        blocker_ = events_.listen<engine::KeyEvent>([] { return true; });
    }
}

void ZelBackKeyListeners::addQuitAppEvent() {
    if (!quit_.isActive()) {
        quit_ = onBackRelease([this] {
            events_.dispatch(engine::SystemEvent{engine::SystemEvent::Type::ApplicationExit});
            device_.requestExit();
        });
    }
}

void ZelBackKeyListeners::addHomeBackKeyListener() {
    removeBackKeyBlocker();
    addQuitAppEvent();
}

void ZelBackKeyListeners::removeHomeBackKeyListener() {
    removeQuitAppEvent();
    addBackKeyBlocker();
}

engine::Subscription ZelBackKeyListeners::onBackRelease(std::function<void()> action) {
    return events_.listen<engine::KeyEvent>(
        [action = std::move(action)](const engine::KeyEvent& key) {
            if (key.isBackRelease() && action) {
                action();
            }
            return key.isBackRelease();
        });
}

} // namespace zel
