/*
 * Cuts a text at each separator, from left to right.
 */
#include "zellibrary/core/Strings.hpp"

namespace zel {

std::vector<std::string> stringSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    while (!separator.empty()) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            break;
        }
        // Tests the position in the text, not the length of the piece: with ",", the text ",a,,b,"
        // gives "a", "" and "b".
        if (end > 0) {
            pieces.emplace_back(text.substr(start, end - start));
        }
        start = end + separator.size();
    }
    if (start < text.size()) {
        pieces.emplace_back(text.substr(start));
    }
    return pieces;
}

} // namespace zel
