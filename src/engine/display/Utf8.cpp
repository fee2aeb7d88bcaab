/*
 * Decodes UTF-8 one character at a time, advancing the caller's offset by at least one byte on
 * each call.
 */
#include "engine/display/Utf8.hpp"

#include <bit>
#include <cstdint>

namespace engine {

char32_t nextCharacter(std::string_view text, std::size_t& offset) {
    constexpr char32_t kReplacement = 0xFFFD;
    constexpr char32_t kLastCharacter = 0x10FFFF;
    const auto peek = [&] { return static_cast<std::uint8_t>(text[offset]); };

    const std::uint8_t lead = peek();
    ++offset;
    // The leading ones give the length: 0xE2 is 11100010, so three bytes in all.
    const int length = std::countl_one(lead);
    if (length == 0) {
        return lead;
    }
    if (length == 1 || length > 4) {
        return kReplacement;
    }
    char32_t character = lead & (0x7FU >> length);
    for (int i = 1; i < length; ++i, ++offset) {
        // The offending byte is not consumed, so the next call starts with it.
        if (offset == text.size() || std::countl_one(peek()) != 1) {
            return kReplacement;
        }
        character = character << 6 | (peek() & 0x3FU);
    }
    return character <= kLastCharacter ? character : kReplacement;
}

} // namespace engine
