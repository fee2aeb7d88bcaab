/*
 * Posts a form about the client and the site to the ad server, and turns the image and link of its
 * XML answer into a page. init settles the host and site id, by test mode, and so must run before
 * the first request. The platform chooses the SDK string at each request. A body without both
 * elements is reported as no ad.
 */
#include "zellibrary/ads/ZelAdmediator/InMobiAdapter.hpp"

#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/Markup.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <fmt/format.h>

#include <utility>

namespace zel {
namespace {

constexpr const char* kAndroidSdk = "InMobi_AndroidSDK=1.1 (Specs)";
constexpr const char* kIosSdk = "inmobi_iossdk=3.0.2 (iPhone; iPhone OS 4.2; HW iPhone3,1)";
/// The network's number for 320 x 50.
constexpr const char* kBannerSlot = "9";

} // namespace

InMobiAdapter::InMobiAdapter(AdContext& context, const AdMediator& mediator,
                             AdEndpoints::InMobi endpoint)
    : WebAdapter(context, mediator, networks::kInMobi.name), endpoint_(std::move(endpoint)) {}

void InMobiAdapter::init(const engine::Json& networkParams) {
    const Fields params(networkParams, kNetworkParams);
    const bool isTest = params.flag("test").value_or(false);
    // In test mode the endpoint supplies the site id and "clientKey" is not read, so it may be
    // missing. Otherwise a throw over it comes before either field has changed.
    siteId_ = isTest ? endpoint_.testSiteId : params.requiredIdentifier("clientKey");
    host_ = isTest ? endpoint_.sandboxHost : endpoint_.host;
}

std::optional<ImageAd> InMobiAdapter::parseAnswer(std::string_view body) {
    const auto image = markup::elementText(body, "ImageURL");
    const auto link = markup::elementText(body, "AdURL");
    // The page needs both parts, so an image without a link, or a link without an image, counts as
    // no ad.
    if (!image || !link) {
        return std::nullopt;
    }
    return ImageAd{.image = markup::plainText(*image), .link = markup::plainText(*link)};
}

engine::HttpRequest InMobiAdapter::nextRequest() {
    // This string goes out both as the User-Agent header and, form-encoded, as h-user-agent in the
    // body. The mediator's user agent travels apart from it, in X-Inmobi-Phone-Useragent.
    const char* const sdk = mediator().isAndroid() ? kAndroidSdk : kIosSdk;
    return {
        .url = host_ + "/showad.asm",
        .method = engine::HttpMethod::Post,
        .headers = {{"Content-Type", kFormContentType},
                    {"X-Mkhoj-SiteID", siteId_},
                    {"User-Agent", sdk},
                    {"X-Inmobi-Phone-Useragent", mediator().getUserAgentString()},
                    {"Mk-Banner-Size", kBannerSlot}},
        .body = fmt::format("mk-siteid={}&u-id=&mk-carrier=&mk-version=pr-SPEC-ATATA-20090521"
                            "&h-user-agent={}&d-localization=en_US&d-netType=wifi&mk-ad-slot={}",
                            siteId_, formEncode(sdk), kBannerSlot),
    };
}

void InMobiAdapter::onAnswer(const std::string& body) {
    answer(pageOf(parseAnswer(body), mediator()));
}

} // namespace zel
