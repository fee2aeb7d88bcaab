/*
 * Builds the HTTP requests for ad pages out of form fields. `readPageRequest` takes address, type
 * and parameters from the configuration, then either posts the joined fields or encodes their
 * values into a query.
 */
#include "zellibrary/ads/common/AdRequest.hpp"

#include "engine/core/Ascii.hpp"
#include "zellibrary/ads/common/Fields.hpp"

#include <fmt/format.h>

#include <utility>

namespace zel {

std::string formEncode(std::string_view value) {
    std::string encoded;
    for (const char c : value) {
        if (engine::ascii::isLetterOrDigit(c)) {
            encoded += c;
        } else if (c == ' ') {
            encoded += '+';
        } else if (c == '\n') {
            encoded += "%0D%0A";
        } else {
            // Without the cast, a byte above 127 would be negative where `char` is signed. The two
            // UTF-8 bytes of "é" become "%C3%A9".
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return encoded;
}

std::string joinFields(const FormFields& fields) {
    std::string joined;
    for (const auto& [name, value] : fields) {
        joined += fmt::format("{}={}&", name, value);
    }
    return joined;
}

engine::HttpRequest formPost(std::string url, std::string body) {
    return {.url = std::move(url),
            .method = engine::HttpMethod::Post,
            .headers = {{"Content-Type", kFormContentType}, {"Accept", "text/html"}},
            .body = std::move(body)};
}

engine::HttpRequest readPageRequest(const Fields& networkParams) {
    const std::string url = networkParams.requiredText("requestUrl");
    FormFields fields = networkParams.table("requestParams");
    // A missing type differs from "POST" too and so means a GET.
    if (networkParams.text("requestType") == "POST") {
        return formPost(url, joinFields(fields));
    }
    for (auto& field : fields) {
        field.second = formEncode(field.second);
    }
    // Fields a=1 and b="x y" give "?a=1&b=x+y&", in the order of their names.
    return {.url = url + '?' + joinFields(fields)};
}

} // namespace zel
