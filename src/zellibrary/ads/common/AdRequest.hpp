#pragma once

#include "engine/net/HttpClient.hpp"

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace zel {

class Fields;

/// A longer answer of an ad server is a failed request, so that reading one never holds up a frame.
inline constexpr std::size_t kMaxAdAnswerBytes = std::size_t{512} << 10;

inline constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

using FormFields = std::map<std::string, std::string>;

/// Whether an answer came that is neither an error page nor empty.
inline bool hasContent(const engine::HttpResponse& response) {
    return response.succeeded() && !response.body.empty();
}

/// Keeps only letters and digits; a blank becomes "+", a line feed "%0D%0A".
std::string formEncode(std::string_view value);
/// "name=value&" for every field, as it stands. Ad servers are used to the last "&".
std::string joinFields(const FormFields& fields);

/// Posts `body` as a form, asking for HTML.
engine::HttpRequest formPost(std::string url, std::string body);

/// The request for a page that `requestUrl`, `requestType` and `requestParams` describe. Only a
/// GET encodes the values.
engine::HttpRequest readPageRequest(const Fields& networkParams);

} // namespace zel
