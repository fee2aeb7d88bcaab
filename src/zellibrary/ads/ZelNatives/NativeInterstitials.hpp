#pragma once

#include "engine/core/Lifetime.hpp"
#include "zellibrary/ads/ZelNatives/Extensions.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace zel {

/// A network behind an `InterstitialExtension`. Without the extension it stays silent, and only
/// checks its parameters.
class NativeInterstitials : public InterstitialNetwork {
public:
    void init(const engine::Json& networkParams, InterstitialListeners listeners) final;
    /// A late answer to an earlier request goes to this `done` too.
    void showInterstitial(std::string_view screenName, Done done) final;
    void adsEnabled(bool enabled) final { isEnabled_ = enabled; }
    void cacheScreen(std::string_view screenName) final;

protected:
    /// How the networks differ.
    struct Dialect {
        std::string_view keyParam;
        std::string_view secretParam;
        std::string_view missingInfoError;
        bool hasLowerCaseLocations = false;
    };

    NativeInterstitials(std::shared_ptr<InterstitialExtension> extension, Dialect dialect)
        : extension_(std::move(extension)), dialect_(dialect) {}

private:
    std::string locationOf(std::string_view screenName) const;

    std::shared_ptr<InterstitialExtension> extension_;
    Dialect dialect_;
    bool isEnabled_ = false;
    Done done_;
    engine::Lifetime lifetime_;
};

class ZelChartboost : public NativeInterstitials, public MoreGamesNetwork {
public:
    /// `extension` is null on a device without it.
    explicit ZelChartboost(std::shared_ptr<ZelNChartboost> extension);

    void showMoreGames() override;

private:
    std::shared_ptr<ZelNChartboost> chartboost_;
};

class ZelPlayhaven : public NativeInterstitials {
public:
    /// `extension` is null on a device without it.
    explicit ZelPlayhaven(std::shared_ptr<ZelNPlayhaven> extension);
};

} // namespace zel
