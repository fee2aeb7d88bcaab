/*
 * Declares an adapter that fetches HTML by a token and shows it wrapped in a page.
 */
#pragma once

#include "zellibrary/ads/ZelAdmediator/WebAdapter.hpp"
#include "zellibrary/ads/common/AdEndpoints.hpp"

#include <string>

namespace zel {

class MadvertiseAdapter : public WebAdapter {
public:
    MadvertiseAdapter(AdContext& context, const AdMediator& mediator,
                      AdEndpoints::Madvertise endpoint);

    void init(const engine::Json& networkParams) override;

private:
    engine::HttpRequest nextRequest() override;
    void onAnswer(const std::string& body) override;

    AdEndpoints::Madvertise endpoint_;
    // Set by init, from the endpoint in test mode and from the parameters otherwise.
    std::string token_;
};

} // namespace zel
