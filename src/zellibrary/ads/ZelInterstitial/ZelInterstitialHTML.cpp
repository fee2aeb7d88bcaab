/*
 * Fetches a web page into the popup's file and shows it over a backdrop as an interstitial. fetch
 * does the request for both preloading and showing; isCached_ decides whether a show needs a new
 * one. display builds the frame and the popup, and the ways out of them lead to close, which tells
 * the matching listener.
 */
#include "zellibrary/ads/ZelInterstitial/ZelInterstitialHTML.hpp"

#include "engine/core/Console.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/ads/common/AdContext.hpp"
#include "zellibrary/ads/common/AdFrame.hpp"
#include "zellibrary/ads/common/AdRequest.hpp"
#include "zellibrary/ads/common/Callbacks.hpp"
#include "zellibrary/ads/common/Fields.hpp"

#include <utility>

namespace zel {
namespace {

constexpr double kPageMargin = 22;

} // namespace

ZelInterstitialHTML::ZelInterstitialHTML(AdContext& context)
    : context_(context), popup_(context, "interstitialHTML.html") {}

void ZelInterstitialHTML::init(const engine::Json& networkParams, InterstitialListeners listeners) {
    request_ = readPageRequest(Fields(networkParams, kNetworkParams));
    request_.maxBodyBytes = kMaxAdAnswerBytes;
    listeners_ = std::move(listeners);
}

void ZelInterstitialHTML::showInterstitial(std::string_view /*screenName*/, Done done) {
    // done hears whether there is a page before anything is displayed. isEnabled_ is read when the
    // page is there, not when it was asked for, so ads switched off meanwhile report success but
    // stay hidden.
    auto finish = [this, done = std::move(done)](bool hasPage) {
        done(hasPage);
        if (hasPage && isEnabled_) {
            display();
        }
    };
    if (isCached_) {
        context_.ui.console.print("Loading from cache");
        finish(true);
    } else {
        context_.ui.console.print("Requesting new ad");
        fetch(std::move(finish));
    }
}

void ZelInterstitialHTML::adsEnabled(bool enabled) {
    isEnabled_ = enabled;
    if (!enabled) {
        close(listeners_.onClosed);
    }
}

void ZelInterstitialHTML::cacheScreen(std::string_view /*screenName*/) {
    fetch([this](bool hasPage) { isCached_ = hasPage; });
}

void ZelInterstitialHTML::fetch(std::function<void(bool)> onFetched) {
    auto onAnswer = [this, onFetched = std::move(onFetched)](const engine::HttpResponse& response) {
        // An answer without content is not stored, so the page from an earlier fetch stays in the
        // file.
        onFetched(hasContent(response) && popup_.store(response.body));
    };
    context_.http.request(request_, lifetime_.guard(std::move(onAnswer)));
}

void ZelInterstitialHTML::display() {
    context_.ui.console.print("---- Displaying ----");
    frame_.remove();
    frame_ = addBackdrop(context_);
    const auto onClosed = lifetime_.guard([this] { close(listeners_.onClosed); });
    addCloseButton(context_, *frame_, onClosed);
    popup_.show({.bounds = context_.ui.screen.bounds().inset(kPageMargin),
                 .hasBackground = true,
                 .isTimeStamped = false,
                 .onLinkOpened = [this] { close(listeners_.onClicked); },
                 .onDismissed = onClosed});
}

void ZelInterstitialHTML::close(const std::function<void()>& listener) {
    // frame_ marks an open ad and is removed first: a dismissal that follows a click, or is caused
    // by the cancel, finds no frame and calls no listener.
    if (frame_) {
        frame_.remove();
        popup_.cancel();
        callIfSet(listener);
    }
}

} // namespace zel
