/*
 * Sorts the body of an answer into one of four results. Errors are ruled out first, then the
 * "type" member chooses a reader, which checks for the members it needs and falls back to
 * TapitNoAd.
 */
#include "zellibrary/ads/ZelAdmediator/TapitAnswer.hpp"

#include "engine/core/Json.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"
#include "zellibrary/ads/common/Markup.hpp"

#include <nlohmann/json.hpp>

#include <optional>

namespace zel {
namespace {

using engine::asString;
using engine::Json;
using engine::member;

// A side may come as text or as a number, so "50" and 50 give the same result. Where this gives
// nothing, readHtml takes the side of a banner.
std::optional<double> sideOf(const Json& value) {
    const auto text = asString(value);
    return text ? engine::parseNumber(*text) : engine::asNumber(value);
}

TapitAnswer readAlert(const Json& answer) {
    const auto title = asString(member(answer, "adtitle"));
    const auto callToAction = asString(member(answer, "calltoaction"));
    const auto decline = asString(member(answer, "declinestring"));
    const auto clickUrl = asString(member(answer, "clickurl"));
    if (!title || !callToAction || !decline || !clickUrl) {
        return TapitNoAd{};
    }
    return TapitAlertAd{*title, *callToAction, *decline, *clickUrl};
}

TapitAnswer readHtml(const Json& answer) {
    const auto html = asString(member(answer, "html"));
    if (!html) {
        return TapitNoAd{};
    }
    // Browsers ignore the renamed attribute, so links no longer ask for a window of their own. The
    // replacement works on plain text and also changes "target=" outside of tags.
    return TapitHtmlAd{.html = markup::replaceAll(*html, "target=", "target_disabled="),
                       .size = {sideOf(member(answer, "adWidth")).value_or(kBannerSize.width),
                                sideOf(member(answer, "adHeight")).value_or(kBannerSize.height)}};
}

} // namespace

TapitAnswer parseTapitAnswer(std::string_view body) {
    // Empty text is not JSON, so without this check it would count as an error instead of no ad.
    if (body.empty()) {
        return TapitNoAd{};
    }
    const std::optional<Json> answer = engine::parseJson(body);
    // An "error" member that is not null outweighs the type and everything else in the answer.
    if (!answer || !member(*answer, "error").is_null()) {
        return TapitError{};
    }
    const auto type = asString(member(*answer, "type"));
    if (type == "alert") {
        return readAlert(*answer);
    }
    return type == "banner" || type == "html" || type == "text" ? readHtml(*answer) : TapitNoAd{};
}

} // namespace zel
