/*
 * Puts a number or two texts into a printf format. For a number, the first conversion letter
 * decides whether it is passed on as text, as a whole number or as a floating-point value, since
 * the formatter expects an argument of the matching type.
 */
#include "zellibrary/ui/text/NumberFormat.hpp"

#include "engine/core/Ascii.hpp"
#include "zellibrary/core/Diagnostics.hpp"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace zel {
namespace {

constexpr std::string_view kWholeConversions = "diouxXc";
constexpr double kLargestWhole = 9e18;

/// The letter that ends the first placeholder, or 0.
char conversionOf(std::string_view format) {
    bool isInPlaceholder = false;
    for (const char c : format) {
        if (c == '%') {
            // A doubled percent sign switches the flag on and off again, so in "%d%%" or "%%%d"
            // only the "d" counts.
            isInPlaceholder = !isInPlaceholder;
        } else if (isInPlaceholder && engine::ascii::isLetter(c)) {
            return c;
        }
    }
    return 0;
}

// Casting NaN or a value beyond 64 bits is undefined, so NaN becomes 0 and the rest is held within
// 9e18, just under the type's limit of about 9.22e18.
std::int64_t wholePartOf(double value) {
    return std::isnan(value)
               ? 0
               : static_cast<std::int64_t>(std::clamp(value, -kLargestWhole, kLargestWhole));
}

template <class... Values>
std::string applyFormat(std::string_view format, const Values&... values) {
    try {
        return fmt::sprintf(format, values...);
    } catch (const fmt::format_error&) {
        fail("ZelText", "format", fmt::format("invalid format '{}'", format));
    }
}

} // namespace

std::string formatNumber(std::string_view format, double value) {
    const char conversion = conversionOf(format);
    if (conversion == 's') {
        // Up to 14 significant digits without trailing zeros: 5.0 gives "5", and 0.1 + 0.2 gives
        // "0.3".
        return applyFormat(format, fmt::format("{:.14g}", value));
    }
    const bool isWhole = kWholeConversions.find(conversion) != std::string_view::npos;
    return isWhole ? applyFormat(format, wholePartOf(value)) : applyFormat(format, value);
}

std::string formatPair(std::string_view format, std::string_view first, std::string_view second) {
    return applyFormat(format, first, second);
}

} // namespace zel
