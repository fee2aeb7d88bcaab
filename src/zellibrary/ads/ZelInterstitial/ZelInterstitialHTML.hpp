#pragma once

#include "engine/core/Lifetime.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/net/HttpClient.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"
#include "zellibrary/ads/common/AdPopup.hpp"

#include <functional>
#include <string_view>

namespace zel {

struct AdContext;

/// An interstitial that is a web page from a configured address, the same for every screen.
class ZelInterstitialHTML : public InterstitialNetwork {
public:
    explicit ZelInterstitialHTML(AdContext& context);

    void init(const engine::Json& networkParams, InterstitialListeners listeners) override;
    void showInterstitial(std::string_view screenName, Done done) override;
    /// Switching off also closes a page that is shown: it may have arrived while the finger was
    /// already on the button that leaves the screen.
    void adsEnabled(bool enabled) override;
    /// A preloaded page serves every show until a later preload fails.
    void cacheScreen(std::string_view screenName) override;

private:
    /// Tells `onFetched` whether there is a new page in the file.
    void fetch(std::function<void(bool)> onFetched);
    void display();
    /// Only the first way out of an ad counts.
    void close(const std::function<void()>& listener);

    AdContext& context_;
    AdPopup popup_;
    engine::HttpRequest request_;
    InterstitialListeners listeners_;
    bool isCached_ = false;
    bool isEnabled_ = false;
    engine::Ref<engine::Group> frame_;
    engine::Lifetime lifetime_;
};

} // namespace zel
