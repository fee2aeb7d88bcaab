#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zel {

/// The pieces of `text` between the occurrences of `separator`. A leading or a trailing separator
/// gives no empty piece; two in a row give one. An empty separator splits nothing.
std::vector<std::string> stringSplit(std::string_view text, std::string_view separator);

} // namespace zel
