#pragma once

#include "zellibrary/ads/ZelAdmediator/WebAdapter.hpp"

#include <string>

namespace zel {

/// Shows whatever HTML a configured address answers.
class CustomHtmlAdapter : public WebAdapter {
public:
    CustomHtmlAdapter(AdContext& context, const AdMediator& mediator);

    void init(const engine::Json& networkParams) override;

private:
    engine::HttpRequest nextRequest() override { return request_; }
    void onAnswer(const std::string& body) override;

    engine::HttpRequest request_;
    bool rawResponse_ = false; ///< The answer is a whole page already.
};

} // namespace zel
