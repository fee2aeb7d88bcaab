#pragma once

#include "zellibrary/ads/ZelAdmediator/WebAdapter.hpp"
#include "zellibrary/ads/common/AdEndpoints.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zel {

class HereweadAdapter : public WebAdapter {
public:
    struct Answer {
        ImageAd ad;
        /// Without it there is nothing to show, and the image is only a beacon to be fetched.
        bool exists = false;
    };

    HereweadAdapter(AdContext& context, const AdMediator& mediator, AdEndpoints::Herewead endpoint);

    void init(const engine::Json& networkParams) override;

    /// Nothing when one of the three elements is missing.
    static std::optional<Answer> parseAnswer(std::string_view body);

private:
    struct Params {
        std::string channelId;
        std::string zoneId;
        bool test = false;
    };

    engine::HttpRequest nextRequest() override;
    void onAnswer(const std::string& body) override;
    void fetchBeacon(const std::string& url) const;

    AdEndpoints::Herewead endpoint_;
    std::string requestId_;
    Params params_;
};

} // namespace zel
