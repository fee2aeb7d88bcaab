/*
 * Finds where a push message should lead. A literal address in the text wins; otherwise a phrase
 * matched by the rule's pattern is turned into the last part of a link.
 */
#include "zellibrary/online/PushLink.hpp"

#include "engine/core/Ascii.hpp"

#include <algorithm>
#include <cstddef>
#include <regex>

namespace zel {
namespace {

constexpr std::string_view kScheme = "http://";
/// Matching recurses for every character, so a long text would overflow the stack.
constexpr std::size_t kMaxSearchedBytes = 2048;

std::optional<std::string> addressIn(std::string_view text) {
    for (auto at = text.find(kScheme); at != std::string_view::npos;
         at = text.find(kScheme, at + 1)) {
        const std::string_view rest = text.substr(at);
        std::string address(rest.begin(), std::ranges::find_if(rest, engine::ascii::isBlank));
        // A bare scheme with a blank or the end behind it is no address, so the search goes on
        // after it.
        if (address.size() > kScheme.size()) {
            return address;
        }
    }
    return std::nullopt;
}

std::optional<std::string> phraseIn(std::string_view text, const std::string& pattern) {
    const std::string searched(text.substr(0, kMaxSearchedBytes));
    std::smatch match;
    if (!std::regex_search(searched, match, std::regex(pattern))) {
        return std::nullopt;
    }
    // A pattern with a group that took no part in the match gives an empty phrase, not none.
    return match.str(match.size() > 1 ? 1 : 0);
}

} // namespace

std::optional<std::string> linkOfPush(std::string_view text, const PushLinkRule& rule) {
    if (auto address = addressIn(text)) {
        return address;
    }
    auto phrase = phraseIn(text, rule.linkRegex);
    if (!phrase || rule.linkBaseURL.empty()) {
        return std::nullopt;
    }
    // With the default pattern, "Try Blue Frog!" gives the phrase "Try Blue Frog" and the ending
    // "try-blue-frog".
    std::ranges::replace_if(*phrase, engine::ascii::isBlank, '-');
    return rule.linkBaseURL + engine::ascii::toLower(*phrase);
}

} // namespace zel
