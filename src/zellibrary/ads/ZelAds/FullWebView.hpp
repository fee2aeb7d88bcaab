#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Handle.hpp"
#include "zellibrary/ads/common/AdPopup.hpp"

#include <string>

namespace zel {

struct AdContext;

/// A web ad in a frame of the caller's choice. It stays until it is hidden.
class FullWebView {
public:
    explicit FullWebView(AdContext& context) : context_(context), popup_(context, "fullAd.html") {}

    /// Nothing is shown when the page cannot be had.
    void show(const std::string& url, const engine::Bounds& frame);
    /// Also gives up a page that is on its way.
    void hide();

private:
    AdContext& context_;
    AdPopup popup_;
    bool isShown_ = false;
    engine::Subscription request_;
};

} // namespace zel
