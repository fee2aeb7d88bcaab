/*
 * Holds at most one `WebView` in the display's system layer and passes frames and the back key on
 * to it. `view_` alone tells whether a popup is shown, and the queries fall back to empty values
 * without it.
 */
#include "engine/web/WebPopup.hpp"

#include "engine/core/Events.hpp"
#include "engine/display/Display.hpp"
#include "engine/web/WebView.hpp"

#include <cmath>
#include <utility>

namespace engine {
namespace {

/// The size of a box may come from an ad server.
Bounds sensible(const Bounds& bounds) {
    constexpr double kLongest = 2048;
    // A width of 5000 becomes 2048 and one of 0 becomes 1. `fmax` passes over NaN, which so ends
    // up as `least`.
    const auto limit = [](double value, double least) {
        return std::fmin(std::fmax(value, least), kLongest);
    };
    return Bounds::fromCorner({limit(bounds.left, -kLongest), limit(bounds.top, -kLongest)},
                              {limit(bounds.width(), 1), limit(bounds.height(), 1)});
}

} // namespace

WebPopup::WebPopup(Display& display, HttpClient& http, const Files& files, Pace pace)
    : display_(display), http_(http), files_(files), pace_(pace) {}

WebPopup::~WebPopup() {
    cancel();
}

void WebPopup::show(Options options) {
    cancel();
    options.bounds = sensible(options.bounds);
    view_ = display_.systemLayer().add<WebView>(http_, files_, pace_, std::move(options));
    view_->toBack();
}

void WebPopup::cancel() {
    view_.remove();
}

bool WebPopup::isShown() const {
    return static_cast<bool>(view_);
}

std::string WebPopup::url() const {
    return view_ ? view_->url() : "";
}

Bounds WebPopup::bounds() const {
    return view_ ? view_->options().bounds : Bounds{};
}

bool WebPopup::handleKey(const KeyEvent& event) {
    if (!view_ || !view_->options().closesOnBackKey || !event.isBack()) {
        return false;
    }
    if (event.isBackRelease()) {
        // Copied, as the options belong to the view that `cancel` removes. Closing first lets the
        // callback show a new popup that stays.
        const auto onBackKey = view_->options().onBackKey;
        cancel();
        if (onBackKey) {
            onBackKey();
        }
    }
    // Other back key events are swallowed too, though only the release closes.
    return true;
}

void WebPopup::advance() {
    if (view_) {
        view_->advance();
    }
}

} // namespace engine
