#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Plain textual work on the HTML and XML of ad networks. All of it takes time in proportion to the
/// text, however that is made up.

namespace zel::markup {

/// Safe as an element's text and as an attribute in either kind of quotes.
std::string escape(std::string_view text);
/// Undoes `escape`; other entities stay.
std::string unescape(std::string_view text);

/// `text` as CDATA, in several sections where it holds the end mark itself.
std::string cdata(std::string_view text);
/// What an element's content stands for, be that one CDATA section or escaped text.
std::string plainText(std::string_view content);

/// What lies between the first opening and the last closing tag of that name.
std::optional<std::string_view> elementText(std::string_view text, std::string_view name);
/// The first tag whose `id` is that.
std::optional<std::string_view> tagWithId(std::string_view text, std::string_view id);
/// The unescaped value of the first quoted attribute of that name.
std::optional<std::string> attribute(std::string_view text, std::string_view name);

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

} // namespace zel::markup
