#pragma once

#include "engine/core/Geometry.hpp"
#include "zellibrary/ads/ZelAdmediator/TapitAnswer.hpp"
#include "zellibrary/ads/ZelAdmediator/WebAdapter.hpp"
#include "zellibrary/ads/common/AdEndpoints.hpp"
#include "zellibrary/ads/common/AdPopup.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// Beside banners this network serves alerts and large ads. The adapter shows both itself, and
/// posts no answer event for a large ad.
class TapitAdapter : public WebAdapter {
public:
    /// Hears "notavailable", "displaying" and "adclicked".
    using InterstitialCallback = std::function<void(std::string_view)>;

    TapitAdapter(AdContext& context, const AdMediator& mediator, AdEndpoints::Tapit endpoint);

    void init(const engine::Json& networkParams) override;

    void requestAlertAds();
    /// This and every later large ad has its top left corner at `x`, `y`.
    void requestInterstitialAds(double x, double y, InterstitialCallback callback);
    void closeInterstitialAds();

private:
    /// By the network's numbers.
    enum class AdType { Interstitial = 2, Alert = 10 };
    enum class InterstitialState { Idle, Requested, Displaying };
    struct Params {
        std::optional<std::string> zoneId;
        bool test = false;
        bool enableAlertAds = true;
        bool swapButtons = false;
    };

    engine::HttpRequest nextRequest() override { return requestFor(std::nullopt); }
    engine::HttpRequest requestFor(std::optional<AdType> type) const;
    void onAnswer(const std::string& body) override;
    void handle(const TapitNoAd& nothing);
    void handle(const TapitError& error);
    void handle(const TapitAlertAd& ad);
    void handle(const TapitHtmlAd& ad);
    void displayLarge(engine::Size size);
    engine::Bounds popupBox(engine::Size size) const;

    AdEndpoints::Tapit endpoint_;
    AdPopup popup_;
    Params params_;
    InterstitialState state_ = InterstitialState::Idle;
    InterstitialCallback callback_;
    engine::Vec2 position_;
};

} // namespace zel
