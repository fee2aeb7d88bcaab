/*
 * Fetches an ad document over HTTP and spreads its contents over the banner, interstitial and
 * more-games mediators, which then serve the show and hide calls. Construction builds the
 * mediators, registers the network modules and starts the download. When the answer comes,
 * onDocument checks it and apply hands out settings, then networks, then screens. The no-ads
 * credit is read both when a network is added and when one of the IfNoCredits methods is called.
 */
#include "zellibrary/ads/ZelAds/ZelAds.hpp"

#include "engine/core/Console.hpp"
#include "engine/core/Error.hpp"
#include "engine/net/HttpClient.hpp"
#include "zellibrary/ads/ZelAds/AdModules.hpp"
#include "zellibrary/ads/ZelAds/FullWebView.hpp"
#include "zellibrary/ads/ZelAds/ZelAdsMoreGames.hpp"
#include "zellibrary/ads/ZelAds/ZelBanner.hpp"
#include "zellibrary/ads/ZelInterstitial/ZelInterstitial.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdDocument.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/storage/ZelCredits.hpp"

#include <fmt/format.h>

#include <utility>

namespace zel {

struct ZelAds::Mediators {
    explicit Mediators(AdContext& context)
        : banner(context), interstitial(context), moreGames(context), fullWebView(context) {}

    ZelBanner banner;
    ZelInterstitial interstitial;
    ZelAdsMoreGames moreGames;
    FullWebView fullWebView;
};

ZelAds::ZelAds(AdContext& context, const ZelCredits& credits, ZelStore store,
               std::optional<Config> config)
    : context_(context), credits_(credits), store_(store), config_(std::move(config)),
      mediators_(std::make_unique<Mediators>(context)) {
    // The mediators have to exist already, since the modules keep a reference to the banner's
    // AdMediator. The download starts last because its answer leads to loading these modules.
    defineAdNetworks(context, banner().adMediator(), config_ ? config_->endpoints : AdEndpoints{});
    init();
}

// Defined where Mediators is a complete type, which the unique_ptr needs in order to delete it.
ZelAds::~ZelAds() = default;

void ZelAds::init() {
    // There are three outcomes. No config, or no address for this store, gives nullopt and ends
    // silently; an empty address gives the warning; any other address is requested.
    const auto url = config_
                         ? store_.choose(config_->urlAndroid, config_->urliOS, config_->urlAmazon)
                         : std::nullopt;
    if (url && url->empty()) {
        warn(context_.ui.console, "ZelAds", "init",
             "no ads, since " + unsetHost(config_->hostSetting));
    } else if (url) {
        download_ = context_.http.request(
            {.url = *url, .maxBodyBytes = kMaxAdAnswerBytes},
            [this](const engine::HttpResponse& response) { onDocument(response); });
    }
}

// An unknown balance counts as 0 and so does not stop ads, while a balance of 1 does. Without a
// config or a credit name the answer is false.
bool ZelAds::hasNoAdsCredits() const {
    return config_ && config_->noAdsCredit &&
           credits_.getCredits(*config_->noAdsCredit).value_or(0) > 0;
}

void ZelAds::showBanner() {
    if (!std::exchange(showingBanner_, true)) {
        banner().showBanner();
    }
}

void ZelAds::showBannerIfNoCredits() {
    if (mayAdvertise()) {
        showingBanner_ = true;
        banner().showBanner();
    }
}

void ZelAds::hideBanner() {
    if (std::exchange(showingBanner_, false)) {
        banner().hideBanner();
    }
}

void ZelAds::setBannerPosition(double x, double y) {
    // Read before hideBanner clears the flag. The hide is needed as well, because showBanner does
    // nothing while the flag is set.
    const bool wasShowing = showingBanner_;
    hideBanner();
    banner().setBannerPosition(x, y);
    if (wasShowing) {
        showBanner();
    }
}

void ZelAds::setBannerAnchorPoint(BannerAnchor anchor) {
    banner().setAnchorPoint(anchor);
}

void ZelAds::showInterstitial(std::string_view screenName) {
    hideBanner();
    // Undoes an earlier ignorePendingInterstitial, which would otherwise still be in force for
    // this request.
    interstitial().interstitialEnabled(true);
    interstitial().showInterstitial(screenName);
}

void ZelAds::showInterstitialIfNoCredits(std::string_view screenName) {
    if (mayAdvertise()) {
        showInterstitial(screenName);
    }
}

void ZelAds::ignorePendingInterstitial() {
    interstitial().interstitialEnabled(false);
}

bool ZelAds::hasMoreGamesNetwork() const {
    return mediators_->moreGames.hasMoreGamesNetwork();
}

void ZelAds::showMoreGames() {
    mediators_->moreGames.showMoreGames();
}

void ZelAds::showFullWebView(const engine::Bounds& frame) {
    mediators_->fullWebView.show(config_ ? config_->fullWebViewUrl : "", frame);
}

void ZelAds::hideFull() {
    mediators_->fullWebView.hide();
}

ZelBanner& ZelAds::banner() {
    return mediators_->banner;
}

ZelInterstitial& ZelAds::interstitial() {
    return mediators_->interstitial;
}

void ZelAds::onDocument(const engine::HttpResponse& response) {
    if (!hasContent(response)) {
        context_.ui.console.print("ZelAds :: Error ::  Download of ads information failed");
    } else if (const auto document = parseAdDocument(response.body)) {
        apply(*document);
    } else {
        context_.ui.console.print("ZelAds :: Error :: Ad info response contained invalid json");
    }
}

void ZelAds::apply(const AdDocument& document) {
    for (const std::string& problem : document.problems) {
        reportPassedOver(problem);
    }
    if (document.banner) {
        banner().setConfiguration(*document.banner);
    }
    if (document.hasInterstitialSettings) {
        interstitial().setConfiguration();
    }
    for (const NetworkEntry& entry : document.networks) {
        // Caught per entry, so that one refused network does not cost the others. A throw while
        // the banner role is added also skips the later roles of the same entry.
        try {
            addNetwork(entry);
        } catch (const engine::Error& error) {
            reportPassedOver(fmt::format("network {}: {}", entry.name, error.what()));
        }
    }
    interstitial().addScreensInfo(document.screens);
}

void ZelAds::addNetwork(const NetworkEntry& entry) {
    // The roles are checked independently, so one entry may fill several. The credit counts as it
    // stands at this moment: with a balance above 0 the network is not registered, so even
    // showBanner, which ignores the credit, will not find it. The more-games role is added
    // whatever the balance.
    if (entry.serves("banner") && !hasNoAdsCredits()) {
        banner().addNetwork(entry);
    }
    if (entry.serves("interstitial") && !hasNoAdsCredits()) {
        interstitial().addNetwork(entry);
    }
    if (entry.serves("moreGames")) {
        mediators_->moreGames.addNetwork(entry);
    }
    if (entry.serves("alert")) {
        context_.ui.console.print("alert network");
    }
    if (entry.serves("sound")) {
        context_.ui.console.print("sound network");
    }
}

void ZelAds::reportPassedOver(std::string_view problem) const {
    context_.ui.console.print(fmt::format("ZelAds :: Warning :: Passing over {}", problem));
}

} // namespace zel
