/*
 * Posts the user agent to an address that ends in the token, and wraps the HTML that comes back in
 * a page. init chooses the token and must run before the first request.
 */
#include "zellibrary/ads/ZelAdmediator/MadvertiseAdapter.hpp"

#include "engine/net/Url.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

#include <utility>

namespace zel {

MadvertiseAdapter::MadvertiseAdapter(AdContext& context, const AdMediator& mediator,
                                     AdEndpoints::Madvertise endpoint)
    : WebAdapter(context, mediator, networks::kMadvertise.name), endpoint_(std::move(endpoint)) {}

void MadvertiseAdapter::init(const engine::Json& networkParams) {
    const Fields params(networkParams, kNetworkParams);
    const bool isTest = params.flag("test").value_or(false);
    // Test mode takes the endpoint's token and does not read "clientToken", so only a live setup
    // must have one.
    token_ = isTest ? endpoint_.testToken : params.requiredIdentifier("clientToken");
}

engine::HttpRequest MadvertiseAdapter::nextRequest() {
    return formPost(endpoint_.host + "/site/" + engine::percentEncode(token_),
                    "ua=" + formEncode(mediator().getUserAgentString()));
}

void MadvertiseAdapter::onAnswer(const std::string& body) {
    // An empty body must be caught here, since wrapping it would give a page and so report an ad.
    answer(body.empty() ? std::nullopt : std::optional(mediator().wrapPage(body)));
}

} // namespace zel
