/*
 * Fetches banners as web pages and acts on what those pages ask for. init() must come first, as it
 * fills the parameters that nextRequest() writes into the address. onAnswer() passes on the page
 * as parseAnswer() has prepared it. Once a page is up, the popup's listener puts each address to
 * mayLoad(), which obeys messages, sends outside links to the device and lets the rest load. The
 * last fetched and last opened addresses are remembered to catch repeats, and each new request
 * clears them.
 */
#include "zellibrary/ads/ZelAdmediator/AdMobAdapter.hpp"

#include "engine/core/Random.hpp"
#include "engine/device/Device.hpp"
#include "engine/net/Url.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdPopup.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/Markup.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"
#include "zellibrary/core/Strings.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/ui/ZelWebPopup.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <utility>

namespace zel {
namespace {

constexpr int kSkipCycle = 5;
constexpr int kLeastLatency = 500;
constexpr int kMostLatency = 600;
constexpr int kMillisecondsPerSecond = 1000;
constexpr std::array<std::string_view, 4> kOutsideSchemes{"http://", "https://", "tel:", "mailto:"};

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

} // namespace

AdMobAdapter::AdMobAdapter(AdContext& context, const AdMediator& mediator,
                           AdEndpoints::AdMob endpoint)
    : WebAdapter(context, mediator, networks::kAdMob.name), endpoint_(std::move(endpoint)) {}

void AdMobAdapter::init(const engine::Json& networkParams) {
    const Fields params(networkParams, kNetworkParams);
    const bool test = params.flag("test").value_or(false);
    // Only the chosen branch is evaluated, so a test table may lack a publisher id, while any
    // other must have one.
    params_ = {
        .publisherId = test ? endpoint_.testPublisherId : params.requiredIdentifier("publisherId"),
        .appIdentifier = params.text("appIdentifier").value_or(endpoint_.appIdentifier),
        .test = test,
    };
}

// An event that carries an error is answered with false and never reaches mayLoad(). The guard
// ties the listener, which captures `this`, to the adapter's lifetime.
std::function<bool(const engine::WebEvent&)> AdMobAdapter::customWebPopupListener() {
    return lifetime().guard(
        [this](const engine::WebEvent& event) { return !event.error && mayLoad(event.url); });
}

std::optional<std::string> AdMobAdapter::parseAnswer(std::string_view body,
                                                     std::string_view viewportTag) {
    // An answer without this exact tag counts as no ad, and answer() receives an empty optional.
    if (!contains(body, "<html>")) {
        return std::nullopt;
    }
    std::string page(body);
    for (const std::string_view viewport : {"<meta name=\"viewport", "<meta name='viewport"}) {
        // Renames the page's own viewport tags so that they have no effect. This has to happen
        // before the mediator's tag goes in below, or that one would be renamed too.
        page = markup::replaceAll(page, viewport, fmt::format("{}_disabled", viewport));
    }
    return markup::replaceAll(page, "<head>",
                              fmt::format("<head>{}<meta charset='utf-8'>", viewportTag));
}

std::optional<AdMobAdapter::Message> AdMobAdapter::parseMessage(std::string_view address) {
    const std::optional<engine::Url> url = engine::Url::parse(address);
    if (!url || !url->query) {
        return std::nullopt;
    }
    constexpr std::string_view kTarget = "u=";
    // Entities are undone first, so that an escaped ampersand separates parts as well. Percent
    // signs are decoded only after the split, so a %26 inside the target does not cut it. From
    // "a=1&u=tel%3A123" comes "tel:123"; the first "u=" wins.
    for (const std::string& part : stringSplit(markup::unescape(*url->query), "&")) {
        if (part.starts_with(kTarget)) {
            return Message{.path = url->path,
                           .url = engine::percentDecode(part.substr(kTarget.size()))};
        }
    }
    return std::nullopt;
}

engine::HttpRequest AdMobAdapter::nextRequest() {
    lastFetched_.clear();
    lastOpened_.clear();
    const UiContext& ui = context().ui;
    // Counts before it compares, so the first request has number 1 and sets the time from which
    // later ones are measured.
    const bool isFirst = ++requestCount_ == 1;
    if (isFirst) {
        firstRequestTime_ = ui.clock.time();
    }
    const engine::DeviceInfo& device = context().device.info();
    // A second request 30 seconds after the first sends preqs=2, ptime=30000 and askip=2; the
    // first sends 1 for all three. askip starts over at 0 with every fifth request.
    std::string url = fmt::format(
        "{}/mads/gma?u_audio=1&hl=en&preqs={}&app_name={}&u_h=480&cap_bs=1&u_so=p&u_w=320&ptime={}"
        "&js={}&slotname={}&platform={}&submodel={}&u_sd=2&format=320x50_mb&output=html"
        "&region=mobile_app&u_tz=-120&ex=1&client_sdk=1&askip={}&caps=SdkAdmobApiForAds&jsv=3",
        endpoint_.host, requestCount_, params_.appIdentifier,
        isFirst ? 1 : (ui.clock.time() - firstRequestTime_) * kMillisecondsPerSecond,
        mediator().isAndroid() ? "afma-sdk-a-v4.3.1" : "afma-sdk-i-v5.0.5", params_.publisherId,
        formEncode(device.model), formEncode(device.architecture), requestCount_ % kSkipCycle);
    if (!isFirst) {
        // The figure is drawn from the range of 500 to 600, not measured, and each later request
        // takes one draw from the shared generator.
        url += fmt::format("&prl={}&net=wi", ui.random.between(kLeastLatency, kMostLatency));
    }
    return {.url = params_.test ? url + "&adtest=on" : url,
            .headers = {{"User-Agent", mediator().getUserAgentString()}}};
}

void AdMobAdapter::onAnswer(const std::string& body) {
    answer(parseAnswer(body, mediator().viewportMetaTagForPlatform()));
}

// Tells whether the web view may load the address itself. The schemes are looked for anywhere in
// the text, so the order of the tests counts: a message that holds a web address must be caught as
// a message first.
bool AdMobAdapter::mayLoad(const std::string& address) {
    const auto holds = [&address](std::string_view scheme) { return contains(address, scheme); };
    if (holds("file://")) {
        return true;
    }
    if (holds("gmsg://")) {
        if (const auto message = parseMessage(address)) {
            obey(*message);
        }
        return true;
    }
    // False keeps the banner's page in place while the device opens the link. Links to the
    // network's own hosts load inside the banner.
    if (std::ranges::any_of(kOutsideSchemes, holds) && !isOwnHost(address)) {
        openOutside(address);
        return false;
    }
    return true;
}

bool AdMobAdapter::isOwnHost(const std::string& address) const {
    const auto hostOf = [](const std::string& text) {
        return engine::Url::parse(text).value_or(engine::Url{}).host();
    };
    const std::string host = hostOf(address);
    // The listed entries are cut down to their hosts too, so only hosts are compared. An address
    // without a host is never an own one, even if an entry has none either.
    return !host.empty() && std::ranges::count(endpoint_.ownHosts, host, hostOf) > 0;
}

void AdMobAdapter::obey(const Message& message) {
    // Clicks on A, A and B fetch A and B once each: a repeat is dropped until another address or a
    // new request comes between.
    if (message.path == "/click" && message.url != lastFetched_) {
        lastFetched_ = message.url;
        context().http.request({.url = message.url, .maxBodyBytes = kMaxAdAnswerBytes});
    } else if (message.path == "/open") {
        openOutside(message.url);
    }
}

void AdMobAdapter::openOutside(const std::string& url) {
    // A repeat is swallowed once and then forgotten: of three calls in a row with the same
    // address, the first and the third open it.
    if (url == lastOpened_) {
        lastOpened_.clear();
        return;
    }
    lastOpened_ = url;
    // The lambda copies the address, since the caller's string may be gone when the delay ends.
    // The popup is cancelled only after the device was asked to open the link.
    context().ui.timers.delayedCall(kAdLinkDelay, lifetime().guard([this, url] {
        context().device.openUrl(url);
        context().popup.cancel();
    }));
}

} // namespace zel
