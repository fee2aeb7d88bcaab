/*
 * Leads one popup through its pages: `start` or `followLink` picks an address, `navigate` asks the
 * listener and fetches, `receive` follows redirects, and `open` hands the body to a new `Page`,
 * whose pictures go to `pageView_`. Errors on the way are told through `notify`. A new target
 * becomes `url_` only in `open`, so until then links are judged by the page before it.
 */
#include "engine/web/WebView.hpp"

#include "engine/display/Display.hpp"
#include "engine/net/HttpClient.hpp"
#include "engine/web/PageView.hpp"

#include <utility>

namespace engine {
namespace {

constexpr const char* kRendererProgram = "nubo-page";
constexpr std::size_t kMaxPageBytes = std::size_t{1} << 20;
constexpr int kMaxRedirects = 10;

bool isSameDocument(Url first, const Url& second) {
    first.fragment = second.fragment;
    return first == second;
}

} // namespace

// The start is deferred, so that the listener is not called before the constructor has returned.
WebView::WebView(Display& display, HttpClient& http, const Files& files, WebPopup::Pace pace,
                 WebPopup::Options options)
    : Group(display), options_(std::move(options)), fetcher_(http, files, options_.baseDirectory),
      renderer_{.program = files.path(kRendererProgram, Directory::Resources),
                .isAwaited = pace == WebPopup::Pace::Simulated},
      pageView_(add<PageView>(options_.bounds, options_.hasBackground,
                              [this](const std::string& address) { followLink(address); })),
      url_(fetcher_.locate(options_.url)), loading_(http.defer([this] { start(); })) {}

void WebView::advance() {
    pageView_.advance();
    if (page_) {
        page_->advance();
    }
}

void WebView::onRemoved() {
    loading_.cancel();
    // The page is stopped, not destroyed, since its own error callback may be what led to the
    // removal.
    if (page_) {
        page_->stop();
    }
}

void WebView::start() {
    if (url_) {
        // The first address comes from the game and may name a file; a link has the reach of its
        // page.
        navigate(*url_, Fetcher::Reach::NetworkAndFiles);
    } else {
        notify({.url = options_.url, .error = webErrorOf(HttpFailure::NoConnection)});
    }
}

void WebView::followLink(const std::string& address) {
    const std::optional<Url> target = Url::parse(address);
    if (!url_ || !target || target->scheme == "javascript") {
        return;
    }
    // A link from a page to its own #terms just scrolls, without asking the listener or loading
    // again.
    if (target->fragment && isSameDocument(*target, *url_)) {
        pageView_.scrollToAnchor(percentDecode(*target->fragment));
    } else {
        navigate(*target, Fetcher::reachOf(*url_));
    }
}

void WebView::navigate(const Url& target, Fetcher::Reach reach, int redirects) {
    // The listener may have removed this view while answering, even with true.
    if (!notify({.url = target.text()}) || isRemoved()) {
        return;
    }
    // Redirects come back to `receive`, so that each new address is put to the listener as well.
    loading_ = fetcher_.fetch(
        target, {.reach = reach, .maxBytes = kMaxPageBytes, .followRedirects = false},
        [this, target, redirects](const Fetched& fetched) { receive(target, fetched, redirects); });
}

void WebView::receive(const Url& target, const Fetched& fetched, int redirects) {
    if (fetched.error) {
        notify({.url = target.text(), .error = fetched.error});
    } else if (fetched.location.empty()) {
        open(target, fetched.body);
    } else if (redirects < kMaxRedirects) {
        // Network reach keeps a server from redirecting to a local file. Counted from 0, ten
        // redirects are followed and the eleventh is an error.
        navigate(target.resolve(fetched.location), Fetcher::Reach::Network, redirects + 1);
    } else {
        notify({.url = target.text(), .error = webErrorOf(HttpFailure::BadRedirect)});
    }
}

void WebView::open(const Url& target, const std::string& html) {
    url_ = target;
    // Without strips, an anchor waits for the new picture instead of scrolling the old one.
    pageView_.clear();
    page_ = std::make_unique<Page>(
        fetcher_, renderer_,
        PageSource{.url = target.text(),
                   .html = html,
                   .window = options_.bounds.size(),
                   .pixelsPerUnit = display().screen().pixelsPerUnit},
        Page::Observer{
            .onPicture = [this](PagePicture picture) { pageView_.show(std::move(picture)); },
            .onError = [this](const WebError& error) { notify({.url = url(), .error = error}); },
        });
    page_->render();
    // An awaited rendering may have shown its picture by now, and the view scrolls at once;
    // otherwise the name is kept until `show`.
    pageView_.scrollToAnchor(percentDecode(target.fragment.value_or("")));
}

// No listener counts as consent.
bool WebView::notify(const WebEvent& event) const {
    return !options_.listener || options_.listener(event);
}

} // namespace engine
