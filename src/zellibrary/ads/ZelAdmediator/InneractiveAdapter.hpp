/*
 * Declares an adapter that carries state from answer to request: the client id of the latest
 * answer goes out with the next request.
 */
#pragma once

#include "zellibrary/ads/ZelAdmediator/WebAdapter.hpp"
#include "zellibrary/ads/common/AdEndpoints.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zel {

class InneractiveAdapter : public WebAdapter {
public:
    struct Answer {
        std::string clientId; ///< To be sent with the next request.
        // Empty unless the answer reports "OK" and has both a link and an image.
        std::optional<ImageAd> ad;
    };

    InneractiveAdapter(AdContext& context, const AdMediator& mediator,
                       AdEndpoints::Inneractive endpoint);

    void init(const engine::Json& networkParams) override;

    static Answer parseAnswer(std::string_view body);

private:
    engine::HttpRequest nextRequest() override;
    void onAnswer(const std::string& body) override;

    AdEndpoints::Inneractive endpoint_;
    std::string clientKey_;
    // Stays "0" until an answer brings another.
    std::string clientId_;
};

} // namespace zel
