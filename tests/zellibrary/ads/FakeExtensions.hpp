#pragma once

#include "zellibrary/ads/ZelNatives/Extensions.hpp"
#include "zellibrary/ads/ZelNatives/RevMobClient.hpp"

#include <fmt/format.h>

#include <string>
#include <utility>
#include <vector>

/// The ad networks' native kits. Each writes what it is asked into one shared list.

namespace test {

using Calls = std::vector<std::string>;

// Holds the list by reference, so the list must outlive every fake that writes to it.
class Recorder {
public:
    Recorder(Calls& calls, std::string name) : calls_(calls), name_(std::move(name)) {}

protected:
    // A fake named chartboost that notes "show {}" with Over adds the line "chartboost show Over".
    template <class... Args>
    void note(fmt::format_string<Args...> format, Args&&... args) {
        calls_.push_back(name_ + ' ' + fmt::format(format, std::forward<Args>(args)...));
    }

private:
    Calls& calls_;
    std::string name_;
};

template <class Extension>
struct FakeInterstitials : Extension, Recorder {
    using Recorder::Recorder;

    void init(const std::string& key, const std::string& secret) override {
        note("init {} {}", key, secret);
    }
    void registerShouldShowCallback(std::function<bool()> f) override { shouldShow = f; }
    void registerAdsLoadedCallback(std::function<void(bool)> f) override { loaded = f; }
    void registerDidClickCallback(std::function<void()> f) override { click = f; }
    void registerDidCloseCallback(std::function<void()> f) override { close = f; }
    void showInterstitial(const std::string& location) override { note("show {}", location); }
    void cacheInterstitial(const std::string& location) override { note("cache {}", location); }

    // Empty until something registers, and calling an empty std::function throws
    // std::bad_function_call. A second registration replaces the first.
    std::function<bool()> shouldShow;
    std::function<void(bool)> loaded;
    std::function<void()> click;
    std::function<void()> close;
};

struct FakeChartboost : FakeInterstitials<zel::ZelNChartboost> {
    using FakeInterstitials::FakeInterstitials;

    void showMoreGames() override { note("more games"); }
};

using FakePlayhaven = FakeInterstitials<zel::ZelNPlayhaven>;

// Cannot use the template: its loaded callback also carries the kind of ad, and its interstitial
// calls take no location, so they are noted as plain "show" and "cache".
struct FakeMoPub : zel::ZelNMoPub, Recorder {
    using Recorder::Recorder;

    void init(const std::string& id) override { note("init {}", id); }
    void registerShouldShowCallback(std::function<bool()> f) override { shouldShow = f; }
    void registerAdsLoadedCallback(std::function<void(bool, AdKind)> f) override { loaded = f; }
    void setAutorefresh(bool on) override { note("autorefresh {}", on); }
    void showBanner(double x, double y, const std::string& id, bool isPhone) override {
        note("banner {:.0f},{:.0f} {} {}", x, y, id, isPhone ? "phone" : "tablet");
    }
    void hideBanner() override { note("hide"); }
    void showInterstitial() override { note("show"); }
    void cacheInterstitial() override { note("cache"); }

    std::function<bool()> shouldShow;
    std::function<void(bool, AdKind)> loaded;
};

struct FakeMobclix : zel::ZelNMobclix, Recorder {
    using Recorder::Recorder;

    void init(const std::string& id, const std::optional<std::string>& size) override {
        note("init {} {}", id, size.value_or("-"));
    }
    void registerAdsLoadedCallback(std::function<void(bool)> f) override { loaded = f; }
    void setAutorefresh(bool on) override { note("autorefresh {}", on); }
    void showBanner(double x, double y) override { note("banner {:.0f},{:.0f}", x, y); }
    void hideBanner() override { note("hide"); }

    std::function<void(bool)> loaded;
};

struct FakeRevMob : zel::RevMobClient, Recorder {
    using Recorder::Recorder;

    void start(const PlatformIds& ids) override { note("start {}", describe(ids)); }
    void setTestingWithAds() override { note("testing"); }
    Ad createBanner(engine::Vec2 center, engine::Size size, Listener listener) override {
        note("banner {},{} {}x{}", center.x, center.y, size.width, size.height);
        return add(std::move(listener));
    }
    void releaseBanner(Ad banner) override { note("release {}", banner); }
    Ad createFullscreen(Listener listener, const std::optional<PlatformIds>& ids) override {
        note("create {}", ids ? describe(*ids) : "-");
        return add(std::move(listener));
    }
    void showFullscreen(Ad ad) override { note("show {}", ad); }

    /// Ads are numbered from 1.
    void report(Ad ad, Event event) {
        // The listener is copied before it runs: it may ask for another ad, and the push_back in
        // add() could then move the vector's storage away under the running function. at() throws
        // std::out_of_range for a number that was never given out, 0 included.
        const Listener listener = listeners.at(static_cast<std::size_t>(ad - 1));
        listener(event);
    }

    // Reads just the first pair, so ids must not be empty. The pair of iPhone OS and app becomes
    // "iPhone OS=app".
    static std::string describe(const PlatformIds& ids) {
        return ids.begin()->first + '=' + ids.begin()->second;
    }
    // The number is the size after the push, hence 1 for the first ad. Listeners are not removed,
    // even by releaseBanner(), so a number keeps its meaning.
    Ad add(Listener listener) {
        listeners.push_back(std::move(listener));
        return static_cast<Ad>(listeners.size());
    }

    std::vector<Listener> listeners;
};

} // namespace test
