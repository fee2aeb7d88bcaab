#pragma once

#include "engine/core/Handle.hpp"
#include "engine/core/Lifetime.hpp"
#include "zellibrary/ads/ZelAdmediator/AdMediator.hpp"
#include "zellibrary/ads/common/AdDocument.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"
#include "zellibrary/ads/common/AdPopup.hpp"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace zel {

class BannerAdapter;
struct AdContext;
struct AdResponseEvent;

/// Keeps one banner slot filled from several networks: picks one by weight, falls back on the
/// others when it fails or stays silent, and picks afresh some time after each success.
///
/// One request is out at a time, and an answer that comes after it was given up changes nothing.
/// Its timers survive `ZelTimer::cancelAll`.
class ZelBanner {
public:
    static constexpr Milliseconds kResponseTimeout{15000};

    explicit ZelBanner(AdContext& context);

    const AdMediator& adMediator() const { return adMediator_; }
    bool hasAdMediatorListeners() const { return answerListener_.isActive(); }

    void setConfiguration(const BannerSettings& settings) { settings_ = settings; }
    /// Throws, and registers nothing, when the network refuses the entry's parameters.
    void addNetwork(const NetworkEntry& entry);

    /// While a request is out this one waits for it, in place of any that already does.
    void showBanner();
    void showBanner(std::string network);
    void hideBanner();

    /// Neither moves a banner that is on screen.
    void setBannerPosition(double x, double y) { place_.position = {x, y}; }
    void setAnchorPoint(BannerAnchor anchor) { place_.anchor = anchor; }

private:
    /// Exactly one of the two modules is set.
    struct Network {
        std::shared_ptr<BannerNetwork> banners;
        std::shared_ptr<BannerAdapter> adapter;
        AdShare share;
    };
    struct Request {
        std::string network;
        bool isCanceled = false; ///< The slot was emptied while it was waiting.
    };

    void listenForAnswers();
    void send(const Network& network);
    void onAnswer(const AdResponseEvent& answer);
    void complete(bool success, std::string_view network);
    std::optional<Request> takeRequest(std::string_view network);
    void startRotation();
    void backFill();
    void displayPage(std::string page);
    void emptySlot();
    void hideNetworkBanner();

    AdContext& context_;
    AdMediator adMediator_;
    AdPopup popup_;
    BannerSettings settings_;
    BannerPlace place_;
    std::map<std::string, Network, std::less<>> networks_;

    std::optional<Request> request_;
    std::string current_;  ///< The network of the latest request.
    std::string deferred_; ///< To be asked once the request is over.
    std::set<std::string> triedAsBackfill_;

    BannerNetwork* shownNetwork_ = nullptr; ///< Its banner is on screen or on its way there.
    bool isPopupShown_ = false;
    bool isSuppressed_ = true; ///< No page is wanted.

    engine::Subscription answerListener_;
    engine::Subscription timeout_;
    engine::Subscription rotation_;
    engine::Lifetime lifetime_;
};

} // namespace zel
