#pragma once

#include "engine/core/ModuleRegistry.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// The native extensions through which a device reaches the ad networks' own kits. A build that has
/// one defines it in the module registry under its `kName`; a desktop has none. Every callback
/// comes on the main loop, and replaces the one that was registered before.

namespace zel {

/// Interstitials by location.
class InterstitialExtension : public engine::Module {
public:
    /// The application's identifier and its secret.
    virtual void init(const std::string& key, const std::string& secret) = 0;
    /// Asked before an ad is displayed; false keeps it from the screen.
    virtual void registerShouldShowCallback(std::function<bool()> callback) = 0;
    /// Called when a request of `showInterstitial` ends.
    virtual void registerAdsLoadedCallback(std::function<void(bool success)> callback) = 0;
    virtual void registerDidClickCallback(std::function<void()> callback) = 0;
    virtual void registerDidCloseCallback(std::function<void()> callback) = 0;
    virtual void showInterstitial(const std::string& location) = 0;
    virtual void cacheInterstitial(const std::string& location) = 0;
};

class ZelNChartboost : public InterstitialExtension {
public:
    static constexpr std::string_view kName = "ZelNChartboost";

    virtual void showMoreGames() = 0;
};

class ZelNPlayhaven : public InterstitialExtension {
public:
    static constexpr std::string_view kName = "ZelNPlayhaven";
};

/// A banner's position is its top left corner, from that of the screen: in pixels on Android, in
/// points on an iPad, in content units elsewhere. It stays there until `hideBanner`.
class BannerExtension : public engine::Module {
public:
    /// Whether the extension replaces a banner by itself.
    virtual void setAutorefresh(bool autorefresh) = 0;
    virtual void hideBanner() = 0;
};

class ZelNMoPub : public BannerExtension {
public:
    static constexpr std::string_view kName = "ZelNMoPub";

    enum class AdKind { Banner, Interstitial };

    /// Only interstitials need it.
    virtual void init(const std::string& interstitialId) = 0;
    virtual void registerShouldShowCallback(std::function<bool()> callback) = 0;
    /// Called once for every request.
    virtual void registerAdsLoadedCallback(std::function<void(bool success, AdKind)> callback) = 0;
    virtual void showBanner(double x, double y, const std::string& bannerId, bool isPhone) = 0;
    virtual void showInterstitial() = 0;
    virtual void cacheInterstitial() = 0;
};

class ZelNMobclix : public BannerExtension {
public:
    static constexpr std::string_view kName = "ZelNMobclix";

    /// `size` names a tablet's banner; "largeBanner" is 728 x 90 pixels.
    virtual void init(const std::string& applicationId, const std::optional<std::string>& size) = 0;
    /// Called once for every request.
    virtual void registerAdsLoadedCallback(std::function<void(bool success)> callback) = 0;
    virtual void showBanner(double x, double y) = 0;
};

} // namespace zel
