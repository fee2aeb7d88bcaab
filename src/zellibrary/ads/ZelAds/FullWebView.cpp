/*
 * Downloads a web page and shows it in a popup once a usable answer has arrived; hiding cancels
 * the download and takes the popup down.
 */
#include "zellibrary/ads/ZelAds/FullWebView.hpp"

#include "engine/net/HttpClient.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"

#include <utility>

namespace zel {

void FullWebView::show(const std::string& url, const engine::Bounds& frame) {
    const auto display = [this, frame](const engine::HttpResponse& response) {
        if (hasContent(response) && popup_.store(response.body)) {
            popup_.show({.bounds = frame, .hasBackground = true, .closesOnBackKey = false});
            isShown_ = true;
        }
    };
    request_ = context_.http.request({.url = url, .maxBodyBytes = kMaxAdAnswerBytes}, display);
}

void FullWebView::hide() {
    request_.cancel();
    // The flag is cleared as it is read, so a second hide, or one before any page was shown,
    // leaves the popup alone.
    if (std::exchange(isShown_, false)) {
        popup_.cancel();
    }
}

} // namespace zel
