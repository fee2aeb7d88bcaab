#pragma once

#include "zellibrary/ads/common/AdNetwork.hpp"

#include <string_view>

namespace zel {

/// An interstitial network that does nothing and never answers: the pattern for a new one.
class ZelInterstitialModule : public InterstitialNetwork {
public:
    void init(const engine::Json& /*networkParams*/, InterstitialListeners /*listeners*/) override {
    }
    void showInterstitial(std::string_view /*screenName*/, Done /*done*/) override {}
    void adsEnabled(bool /*enabled*/) override {}
    void cacheScreen(std::string_view /*screenName*/) override {}
};

} // namespace zel
