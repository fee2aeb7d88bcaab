#pragma once

#include "engine/core/Geometry.hpp"

#include <string>
#include <string_view>
#include <variant>

namespace zel {

/// The server answered with an error, or not in JSON.
struct TapitError {};

/// The answer is of an unknown type, or lacks what its type needs.
struct TapitNoAd {};

struct TapitAlertAd {
    std::string title;
    std::string callToAction;
    std::string decline;
    std::string clickUrl;
};

struct TapitHtmlAd {
    std::string html;  ///< Its links have lost their target windows.
    engine::Size size; ///< A side that the answer does not give is that of a banner.
};

using TapitAnswer = std::variant<TapitNoAd, TapitError, TapitAlertAd, TapitHtmlAd>;

TapitAnswer parseTapitAnswer(std::string_view body);

} // namespace zel
