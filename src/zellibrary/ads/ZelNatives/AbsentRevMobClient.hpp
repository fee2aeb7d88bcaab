#pragma once

#include "zellibrary/ads/ZelNatives/RevMobClient.hpp"
#include "zellibrary/time/ZelTimer.hpp"

#include <optional>
#include <utility>

namespace zel {

/// Stands for the package on a device without it: every ad is reported missing on the next frame,
/// so that the mediators move on to another network.
class AbsentRevMobClient : public RevMobClient {
public:
    explicit AbsentRevMobClient(ZelTimer& timers) : timers_(timers) {}

    void start(const PlatformIds& /*applicationIds*/) override {}
    void setTestingWithAds() override {}
    Ad createBanner(engine::Vec2 /*center*/, engine::Size /*size*/, Listener listener) override {
        return refuse(std::move(listener));
    }
    void releaseBanner(Ad /*banner*/) override {}
    Ad createFullscreen(Listener listener, const std::optional<PlatformIds>& /*ids*/) override {
        return refuse(std::move(listener));
    }
    void showFullscreen(Ad /*ad*/) override {}

private:
    Ad refuse(Listener listener) {
        timers_.delayedCall(
            0ms, [listener = std::move(listener)] { listener(Event::NotReceived); },
            Registration::Unregistered);
        return 0;
    }

    ZelTimer& timers_;
};

} // namespace zel
