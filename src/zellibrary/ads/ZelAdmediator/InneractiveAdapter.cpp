/*
 * Asks for an ad through a query address and picks the link, image, status and client id out of
 * the HTML answer. The client id makes a round trip: the one from the latest answer goes out with
 * the next request, starting from "0". init must set the client key before the first request.
 */
#include "zellibrary/ads/ZelAdmediator/InneractiveAdapter.hpp"

#include "engine/net/Url.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/Markup.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <fmt/format.h>

#include <utility>

namespace zel {
namespace {

constexpr const char* kNoClientId = "0";

// With no tag of that id, an empty text is searched for the attribute instead.
std::optional<std::string> attributeById(std::string_view body, std::string_view id,
                                         std::string_view name) {
    return markup::attribute(markup::tagWithId(body, id).value_or(""), name);
}

} // namespace

InneractiveAdapter::InneractiveAdapter(AdContext& context, const AdMediator& mediator,
                                       AdEndpoints::Inneractive endpoint)
    : WebAdapter(context, mediator, networks::kInneractive.name), endpoint_(std::move(endpoint)),
      clientId_(kNoClientId) {}

void InneractiveAdapter::init(const engine::Json& networkParams) {
    clientKey_ = Fields(networkParams, kNetworkParams).requiredIdentifier("clientKey");
}

InneractiveAdapter::Answer InneractiveAdapter::parseAnswer(std::string_view body) {
    Answer answer{.clientId =
                      attributeById(body, "inneractive-cid", "value").value_or(kNoClientId)};
    // The link is looked up in the whole body, while the other values come from tags with known
    // ids.
    const auto link = markup::attribute(body, "href");
    const auto image = attributeById(body, "iaAd", "src");
    // An absent status compares unequal to "OK", so such an answer has no ad. The client id is
    // returned either way.
    if (link && image && attributeById(body, "inneractive-error", "value") == "OK") {
        answer.ad = ImageAd{.image = *image, .link = *link};
    }
    return answer;
}

// The network lists its banner as 53 high.
engine::HttpRequest InneractiveAdapter::nextRequest() {
    return {.url = fmt::format(
                "{}/simpleM2M/clientRequestEnhancedHtmlAd?aid={}&v=Sm2m-2.0.1&cid={}&w=320&h=53",
                endpoint_.host, clientKey_, engine::percentEncode(clientId_)),
            .headers = {{"Content-Type", kFormContentType}}};
}

void InneractiveAdapter::onAnswer(const std::string& body) {
    const Answer parsed = parseAnswer(body);
    // Kept even when the answer has no ad. An answer without an id sets it back to "0".
    clientId_ = parsed.clientId;
    answer(pageOf(parsed.ad, mediator()));
}

} // namespace zel
