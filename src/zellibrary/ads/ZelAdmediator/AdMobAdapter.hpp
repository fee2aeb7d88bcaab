#pragma once

#include "engine/core/Clock.hpp"
#include "engine/web/WebEvent.hpp"
#include "zellibrary/ads/ZelAdmediator/WebAdapter.hpp"
#include "zellibrary/ads/common/AdEndpoints.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

class AdMobAdapter : public WebAdapter {
public:
    /// What a page asks of the client through a "gmsg://" address.
    struct Message {
        std::string path;
        std::string url;
    };

    AdMobAdapter(AdContext& context, const AdMediator& mediator, AdEndpoints::AdMob endpoint);

    void init(const engine::Json& networkParams) override;

    /// The link rule for a web popup that shows this network's pages.
    std::function<bool(const engine::WebEvent&)> customWebPopupListener();

    /// The answer's page with `viewportTag` in place of its own; nothing when it is no page.
    static std::optional<std::string> parseAnswer(std::string_view body,
                                                  std::string_view viewportTag);
    /// Nothing for an address that names no target.
    static std::optional<Message> parseMessage(std::string_view address);

private:
    struct Params {
        std::string publisherId;
        std::string appIdentifier;
        bool test = false;
    };

    engine::HttpRequest nextRequest() override;
    void onAnswer(const std::string& body) override;
    bool mayLoad(const std::string& address);
    bool isOwnHost(const std::string& address) const;
    void obey(const Message& message);
    void openOutside(const std::string& url);

    AdEndpoints::AdMob endpoint_;
    Params params_;
    int requestCount_ = 0;
    engine::Timestamp firstRequestTime_ = 0;
    /// A page reports one tap several times.
    std::string lastFetched_;
    std::string lastOpened_;
};

} // namespace zel
