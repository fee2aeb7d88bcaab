/*
 * Declares an adapter that posts to a host and site id settled by init, and shows the image and
 * link of the answer as a page.
 */
#pragma once

#include "zellibrary/ads/ZelAdmediator/WebAdapter.hpp"
#include "zellibrary/ads/common/AdEndpoints.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zel {

class InMobiAdapter : public WebAdapter {
public:
    InMobiAdapter(AdContext& context, const AdMediator& mediator, AdEndpoints::InMobi endpoint);

    void init(const engine::Json& networkParams) override;

    // Gives nothing unless the body has both the image and the link element.
    static std::optional<ImageAd> parseAnswer(std::string_view body);

private:
    engine::HttpRequest nextRequest() override;
    void onAnswer(const std::string& body) override;

    AdEndpoints::InMobi endpoint_;
    std::string host_;
    std::string siteId_;
};

} // namespace zel
