#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// How the text of a push leads to an address.
struct PushLinkRule {
    /// What a phrase is appended to. Without it phrases lead nowhere.
    std::string linkBaseURL;
    /// An ECMAScript pattern. The phrase is its first group or, without one, the whole match.
    std::string linkRegex = R"(\b[Tt][Rr][Yy] [^!-/:-@\[-`{-~]*)";
};

/// The first "http://" address in `text`; failing that, the link made of its phrase.
std::optional<std::string> linkOfPush(std::string_view text, const PushLinkRule& rule);

} // namespace zel
