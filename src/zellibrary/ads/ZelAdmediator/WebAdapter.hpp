#pragma once

#include "engine/core/Lifetime.hpp"
#include "engine/net/HttpClient.hpp"
#include "zellibrary/ads/ZelAdmediator/AdMediator.hpp"
#include "zellibrary/ads/ZelAdmediator/BannerAdapter.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zel {

struct AdContext;

/// An adapter that asks an ad server. A failed request is answered here; the rest is the adapter's.
class WebAdapter : public BannerAdapter {
public:
    void requestAd() final { send(nextRequest()); }

protected:
    WebAdapter(AdContext& context, const AdMediator& mediator, std::string_view networkName)
        : context_(context), mediator_(mediator), networkName_(networkName) {}

    AdContext& context() const { return context_; }
    const AdMediator& mediator() const { return mediator_; }
    const engine::Lifetime& lifetime() const { return lifetime_; }

    void send(engine::HttpRequest request);
    /// Posts the answer event; without a page it says that there is no ad.
    void answer(const std::optional<std::string>& page) const;

private:
    virtual engine::HttpRequest nextRequest() = 0;
    /// `body` may be empty, but is no error page.
    virtual void onAnswer(const std::string& body) = 0;

    AdContext& context_;
    const AdMediator& mediator_;
    std::string networkName_;
    engine::Lifetime lifetime_;
};

/// An ad that is one image with a link.
struct ImageAd {
    std::string image;
    std::string link;

    bool operator==(const ImageAd&) const = default;
};

/// The page that shows `ad`, if there is one.
std::optional<std::string> pageOf(const std::optional<ImageAd>& ad, const AdMediator& mediator);

} // namespace zel
