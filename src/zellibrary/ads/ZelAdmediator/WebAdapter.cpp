/*
 * Sends the adapters' requests and posts the outcome on the event channel. A successful response
 * goes to the adapter's onAnswer, which is expected to end in answer(); a failed one is answered
 * here as no ad.
 */
#include "zellibrary/ads/ZelAdmediator/WebAdapter.hpp"

#include "engine/core/EventChannel.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"

#include <utility>

namespace zel {

void WebAdapter::send(engine::HttpRequest request) {
    const auto onResponse = [this](const engine::HttpResponse& response) {
        if (response.succeeded()) {
            onAnswer(response.body);
        } else {
            answer(std::nullopt);
        }
    };
    // Replaces any limit that the adapter has set in its request.
    request.maxBodyBytes = kMaxAdAnswerBytes;
    // The handler captures this, so it is tied to lifetime_, which ends with the adapter.
    context_.http.request(std::move(request), lifetime_.guard(onResponse));
}

void WebAdapter::answer(const std::optional<std::string>& page) const {
    // Availability follows from having a page, not from its content: an empty string still reports
    // an ad.
    context_.ui.events.dispatch(AdResponseEvent{
        .available = page.has_value(), .htmlContent = page.value_or(""), .source = networkName_});
}

std::optional<std::string> pageOf(const std::optional<ImageAd>& ad, const AdMediator& mediator) {
    return ad ? std::optional(mediator.imagePage(ad->link, ad->image)) : std::nullopt;
}

} // namespace zel
