#pragma once

#include <string>
#include <string_view>

namespace zel {

/// `value` in the one printf placeholder of `format`, such as "%d", "%05d", "%.1f" or "%s". A
/// whole-number placeholder cuts the fraction off. Throws for a format that does not fit.
std::string formatNumber(std::string_view format, double value);

/// Two texts in the two "%s" placeholders of `format`. Throws for a format that does not fit.
std::string formatPair(std::string_view format, std::string_view first, std::string_view second);

} // namespace zel
