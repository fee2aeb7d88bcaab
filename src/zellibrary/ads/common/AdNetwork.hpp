#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Json.hpp"
#include "engine/core/ModuleRegistry.hpp"

#include <functional>
#include <string_view>

/// What the mediators ask of an ad network. A network is one module, however many of them it
/// serves.

namespace zel {

inline constexpr engine::Size kBannerSize{320, 50};

/// The fractions of its width and height by which a banner lies left of and above its position.
struct BannerAnchor {
    double dx = 0;
    double dy = 0;
};

struct BannerPlace {
    engine::Vec2 position;
    BannerAnchor anchor;

    constexpr engine::Vec2 topLeft(engine::Size size) const {
        return position - engine::Vec2{anchor.dx * size.width, anchor.dy * size.height};
    }
    constexpr engine::Bounds box() const {
        return engine::Bounds::fromCorner(topLeft(kBannerSize), kBannerSize);
    }
};

/// How the player left an interstitial. Either may be empty.
struct InterstitialListeners {
    std::function<void()> onClicked;
    std::function<void()> onClosed;
};

class AdNetwork : public engine::Module {
public:
    /// Called by every mediator that registers the network; only that of interstitials gives
    /// `listeners`. Throws, and changes nothing, when the parameters will not do.
    virtual void init(const engine::Json& networkParams, InterstitialListeners listeners) = 0;

    /// Whether interstitials are preloaded. The latest registration decides.
    bool cache = false;
};

/// Puts a banner of its own on screen.
class BannerNetwork : public virtual AdNetwork {
public:
    /// An empty name stands for the network that was asked last.
    using BannerDone = std::function<void(bool success, std::string_view networkName)>;

    virtual void showBanner(const BannerPlace& place, BannerDone done) = 0;
    /// Also keeps a banner that is still loading from appearing.
    virtual void hideBanner() = 0;
};

class InterstitialNetwork : public virtual AdNetwork {
public:
    using Done = std::function<void(bool success)>;

    /// `done` may be called before this returns.
    virtual void showInterstitial(std::string_view screenName, Done done) = 0;
    /// Whether an ad that becomes ready from now on is displayed. At first it is not.
    virtual void adsEnabled(bool enabled) = 0;
    virtual void cacheScreen(std::string_view screenName) = 0;
};

class MoreGamesNetwork : public virtual AdNetwork {
public:
    virtual void showMoreGames() = 0;
};

} // namespace zel
