/*
 * Turns the answer of one configured request into an ad page, either as it came or wrapped by the
 * mediator. init builds the request, and each requestAd sends a copy of it.
 */
#include "zellibrary/ads/ZelAdmediator/CustomHtmlAdapter.hpp"

#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/ads/common/Fields.hpp"
#include "zellibrary/ads/common/NetworkTable.hpp"

namespace zel {

CustomHtmlAdapter::CustomHtmlAdapter(AdContext& context, const AdMediator& mediator)
    : WebAdapter(context, mediator, networks::kCustomHtml.name) {}

void CustomHtmlAdapter::init(const engine::Json& networkParams) {
    const Fields params(networkParams, kNetworkParams);
    // The flag is read before request_ changes, so a throw from either read leaves the former
    // settings whole.
    const bool rawResponse = params.flag("rawResponse").value_or(false);
    request_ = readPageRequest(params);
    rawResponse_ = rawResponse;
}

void CustomHtmlAdapter::onAnswer(const std::string& body) {
    if (body.empty()) {
        answer(std::nullopt);
    } else {
        answer(rawResponse_ ? body : mediator().wrapPage(body));
    }
}

} // namespace zel
