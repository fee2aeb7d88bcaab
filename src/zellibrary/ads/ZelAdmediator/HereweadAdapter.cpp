/*
 * Posts an XML document to the banner address and picks three elements out of the XML that comes
 * back. The "exists" element decides whether the image becomes a linked page or is merely
 * downloaded, and each body handed to onAnswer leads to one call of answer(). init must come
 * before the first request, since the channel and zone are empty until then. The request id is
 * drawn once, in the constructor, and goes out as the session id of each request.
 */
#include "zellibrary/ads/ZelAdmediator/HereweadAdapter.hpp"

#include "engine/core/Clock.hpp"
#include "engine/core/Files.hpp"
#include "engine/core/Random.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/Markup.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace zel {
namespace {

std::string makeRequestId(const UiContext& ui) {
    constexpr int kHighest = 1000000;
    return fmt::format("{}_{}", ui.random.between(1, kHighest), ui.clock.time());
}

// Puts the content in unchanged, so callers must pass text that could hold markup through escape
// or cdata first.
std::string element(std::string_view name, std::string_view content) {
    return fmt::format("<{0}>{1}</{0}>", name, content);
}

} // namespace

HereweadAdapter::HereweadAdapter(AdContext& context, const AdMediator& mediator,
                                 AdEndpoints::Herewead endpoint)
    : WebAdapter(context, mediator, networks::kHerewead.name), endpoint_(std::move(endpoint)),
      requestId_(makeRequestId(context.ui)) {}

void HereweadAdapter::init(const engine::Json& networkParams) {
    const Fields params(networkParams, kNetworkParams);
    // The whole struct is built before it is assigned, so a throw over either required id leaves
    // params_ as it was.
    params_ = {.channelId = params.requiredIdentifier("channelId"),
               .zoneId = params.requiredIdentifier("zoneId"),
               .test = params.flag("test").value_or(false)};
}

std::optional<HereweadAdapter::Answer> HereweadAdapter::parseAnswer(std::string_view body) {
    const auto image = markup::elementText(body, "imageSource");
    const auto link = markup::elementText(body, "clickUrl");
    const auto exists = markup::elementText(body, "exists");
    if (!image || !link || !exists) {
        return std::nullopt;
    }
    // Any text but "0" counts as an ad, so "1" and "yes" both do.
    return Answer{.ad = {.image = markup::plainText(*image), .link = markup::plainText(*link)},
                  .exists = markup::plainText(*exists) != "0"};
}

engine::HttpRequest HereweadAdapter::nextRequest() {
    using markup::cdata;
    using markup::escape;
    // Read once, so that the header and the UserAgent element of the body carry the same string.
    const std::string browser = mediator().getUserAgentString();
    const std::array parameters{
        element("CodeVersion", "PHP-20100920"),
        element("RequestType", params_.test ? "TEST" : "LIVE"),
        element("ResponseType", "XML"),
        element("ChannelID", escape(params_.channelId)),
        element("ZoneID", escape(params_.zoneId)),
        element("UserIP", escape(AdMediator::clientIPAddress)),
        element("Url", cdata(endpoint_.siteUrl)),
        element("ReferrerUrl", cdata(endpoint_.siteUrl)),
        element("SessionID", requestId_),
        element("UserAgent", cdata(browser)),
        element("Random", std::to_string(context().ui.clock.time())),
        element("UserID", ""),
        element("Headers", cdata(fmt::format("Client-IP={} |", AdMediator::clientIPAddress))),
    };
    return {.url = endpoint_.host + "/BannerOpr/GetBanner.aspx",
            .method = engine::HttpMethod::Post,
            .headers = {{"User-Agent", browser}},
            .body =
                fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?><Parameters>{}</Parameters>)",
                            fmt::join(parameters, ""))};
}

void HereweadAdapter::onAnswer(const std::string& body) {
    const std::optional<Answer> parsed = parseAnswer(body);
    // An answer whose "exists" is "0" still names an image, which is fetched although no ad is
    // reported. A body that lacks an element also reports no ad, but without a download.
    if (parsed && !parsed->exists) {
        fetchBeacon(parsed->ad.image);
    }
    answer(parsed && parsed->exists ? pageOf(parsed->ad, mediator()) : std::nullopt);
}

void HereweadAdapter::fetchBeacon(const std::string& url) const {
    const std::string name = fmt::format("admediator_tmp_beacon_{}", context().ui.clock.time());
    // No completion handler is passed, so the outcome of the download has no effect on the answer
    // that onAnswer posts.
    context().http.download({.url = url, .maxBodyBytes = kMaxAdAnswerBytes},
                            context().files.path(name, engine::Directory::Temporary));
}

} // namespace zel
