/*
 * Finds and rewrites pieces of markup by searching text, without building a tree. `tagWithId` cuts
 * out one tag after another and asks `attribute` for its id, and `attribute` unescapes the value
 * it finds. The functions that return a `string_view` point into the caller's text, which must
 * outlive the result. One entity table serves both directions, so its order matters to `escape`.
 */
#include "zellibrary/ads/common/Markup.hpp"

#include "engine/core/Ascii.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace zel::markup {
namespace {

constexpr auto kNotFound = std::string_view::npos;
constexpr std::string_view kCdataStart = "<![CDATA[";
constexpr std::string_view kCdataEnd = "]]>";

struct Entity {
    char character;
    std::string_view text;
};

/// The first spelling of a character is the one that is written.
constexpr std::array<Entity, 7> kEntities{{{'&', "&amp;"},
                                           {'<', "&lt;"},
                                           {'>', "&gt;"},
                                           {'"', "&quot;"},
                                           {'\'', "&#39;"},
                                           {'\'', "&apos;"},
                                           {'&', "&#38;"}}};

// The result points into the constant table and stays valid; null means that no known entity
// starts here.
const Entity* entityAtStartOf(std::string_view text) {
    const auto* found = std::ranges::find_if(
        kEntities, [text](const Entity& entity) { return text.starts_with(entity.text); });
    return found == kEntities.end() ? nullptr : found;
}

std::optional<std::string_view> quotedAtStartOf(std::string_view text) {
    if (!text.starts_with('"') && !text.starts_with('\'')) {
        return std::nullopt;
    }
    // The value ends at the same kind of quote that opened it, so an apostrophe may stand inside
    // double quotes. Without a closing quote there is no value.
    const std::size_t end = text.find(text.front(), 1);
    return end == kNotFound ? std::nullopt : std::optional(text.substr(1, end - 1));
}

} // namespace

std::string escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The search stops at the first row for a character, so an apostrophe is written as
        // "&#39;" although "&apos;" is listed too.
        const auto* entity = std::ranges::find(kEntities, c, &Entity::character);
        escaped += entity == kEntities.end() ? std::string_view(&c, 1) : entity->text;
    }
    return escaped;
}

std::string unescape(std::string_view text) {
    std::string plain;
    while (!text.empty()) {
        // Each position is decoded once and the output is not read again: "&amp;lt;" becomes
        // "&lt;", not "<". An unknown entity is copied character by character.
        const Entity* entity = text.starts_with('&') ? entityAtStartOf(text) : nullptr;
        plain += entity != nullptr ? entity->character : text.front();
        text.remove_prefix(entity != nullptr ? entity->text.size() : 1);
    }
    return plain;
}

std::string cdata(std::string_view text) {
    // Splits every end mark between two sections. "a]]>b" becomes "<![CDATA[a]]]]><![CDATA[>b]]>",
    // whose sections hold "a]]" and ">b".
    return fmt::format("{}{}{}", kCdataStart, replaceAll(text, kCdataEnd, "]]]]><![CDATA[>"),
                       kCdataEnd);
}

std::string plainText(std::string_view content) {
    // Both marks must sit at the very ends; a blank around them sends the content to `unescape`.
    // The marks cannot overlap, so removing both stays within the text.
    if (!content.starts_with(kCdataStart) || !content.ends_with(kCdataEnd)) {
        return unescape(content);
    }
    content.remove_prefix(kCdataStart.size());
    content.remove_suffix(kCdataEnd.size());
    return std::string(content);
}

std::optional<std::string_view> elementText(std::string_view text, std::string_view name) {
    // Matches only an opening tag without attributes. For the name "a", the text
    // "<a>1</a><a>2</a>" gives "1</a><a>2".
    const std::string opening = fmt::format("<{}>", name);
    const std::size_t start = text.find(opening);
    if (start == kNotFound) {
        return std::nullopt;
    }
    text.remove_prefix(start + opening.size());
    const std::size_t end = text.rfind(fmt::format("</{}>", name));
    return end == kNotFound ? std::nullopt : std::optional(text.substr(0, end));
}

std::optional<std::string_view> tagWithId(std::string_view text, std::string_view id) {
    for (std::size_t start = text.find('<'); start != kNotFound; start = text.find('<')) {
        text.remove_prefix(start);
        // The tag is returned without its ">". If none follows, the rest of the text counts as the
        // tag.
        const std::string_view tag = text.substr(0, text.find('>'));
        if (attribute(tag, "id") == id) {
            return tag;
        }
        text.remove_prefix(tag.size());
    }
    return std::nullopt;
}

std::optional<std::string> attribute(std::string_view text, std::string_view name) {
    const std::string start = std::string(name) + '=';
    // Starts at 1 so that `text[at - 1]` exists; a name at the very start is therefore not found.
    // The blank before the name keeps "id=" from matching inside "data-id=". An unquoted value is
    // passed over and the search goes on.
    for (auto at = text.find(start, 1); at != kNotFound; at = text.find(start, at + 1)) {
        if (engine::ascii::isBlank(text[at - 1])) {
            if (const auto value = quotedAtStartOf(text.substr(at + start.size()))) {
                return unescape(*value);
            }
        }
    }
    return std::nullopt;
}

// `from` must not be empty, since the loop advances by its length. Inserted text is not searched
// again, so `to` may contain `from`, as it does in `cdata`.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    for (std::size_t at = text.find(from); at != kNotFound; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

} // namespace zel::markup
