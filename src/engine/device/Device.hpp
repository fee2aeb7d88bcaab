#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// What the application runs on, or pretends to.
struct DeviceInfo {
    std::string platformName;
    std::string model;
    std::string architecture;
    bool isOtherAudioPlaying = false;

    static DeviceInfo desktop();
    static DeviceInfo iphone();
    static DeviceInfo ipad();
    static DeviceInfo android();
};

/// The device, and the few things that the application may ask of its system.
class Device {
public:
    /// Hands an address to the system and tells whether that worked.
    using UrlOpener = std::function<bool(const std::string& url)>;

    Device(DeviceInfo info, UrlOpener opener);

    const DeviceInfo& info() const { return info_; }

    /// Refuses every scheme but http, https, mailto, tel, market and itms-apps.
    bool openUrl(std::string_view url);

    /// A desktop has no status bar; its host keeps the screen awake while the idle timer is off.
    void setStatusBarVisible(bool visible) { statusBarVisible_ = visible; }
    bool isStatusBarVisible() const { return statusBarVisible_; }
    void setIdleTimerEnabled(bool enabled) { idleTimerEnabled_ = enabled; }
    bool isIdleTimerEnabled() const { return idleTimerEnabled_; }

    /// Ends the application once the present callback has returned.
    void requestExit() { exitRequested_ = true; }
    bool isExitRequested() const { return exitRequested_; }

private:
    DeviceInfo info_;
    UrlOpener opener_;
    bool statusBarVisible_ = true;
    bool idleTimerEnabled_ = true;
    bool exitRequested_ = false;
};

} // namespace engine
