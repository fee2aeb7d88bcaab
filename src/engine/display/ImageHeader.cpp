/*
 * Recognises an image by its first bytes and walks its header just far enough to find the width
 * and height. Each format's reader starts right behind the signature that `skipSignature` has
 * consumed. The readers don't check for the end of the input themselves; `readImageSize` looks at
 * the stream's state once at the end, so they must leave it as it is.
 */
#include "engine/display/ImageHeader.hpp"

#include <algorithm>
#include <cstdint>
#include <istream>
#include <string_view>

namespace engine {
namespace {

// Past the end of the input these read nonsense, and the stream's state tells.
std::uint32_t readByte(std::istream& input) {
    // At the end of the input `get` gives -1, which becomes 255 here.
    return static_cast<std::uint8_t>(input.get());
}

std::uint32_t readBigEndian(std::istream& input, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        value = value << 8 | readByte(input);
    }
    return value;
}

std::uint32_t readLittleEndian16(std::istream& input) {
    // Read in a statement of its own, because the operands of `|` may be evaluated in either
    // order.
    const std::uint32_t low = readByte(input);
    return readByte(input) << 8 | low;
}

bool skipSignature(std::istream& input, std::string_view signature) {
    // A failed attempt on a short input leaves error flags set, and seeking would then fail too.
    input.clear();
    input.seekg(0);
    return std::ranges::all_of(signature, [&](char expected) {
        return input.get() == static_cast<std::uint8_t>(expected);
    });
}

Size readPngSize(std::istream& input) {
    constexpr int kChunkLengthAndType = 8;
    input.ignore(kChunkLengthAndType);
    const double width = readBigEndian(input, 4);
    const double height = readBigEndian(input, 4);
    return {width, height};
}

bool isStartOfFrame(std::uint32_t marker) {
    constexpr std::uint32_t kHuffmanTables = 0xC4;
    constexpr std::uint32_t kArithmeticTables = 0xCC;
    return (marker & 0xF0) == 0xC0 && marker != kHuffmanTables && marker != kArithmeticTables;
}

Size readJpegSize(std::istream& input) {
    constexpr int kMarkerPrefix = 0xFF;
    while (input.get() == kMarkerPrefix) {
        // A marker may be preceded by any number of 0xFF fill bytes.
        while (input.peek() == kMarkerPrefix) {
            input.ignore();
        }
        const std::uint32_t marker = readByte(input);
        const std::uint32_t length = readBigEndian(input, 2);
        if (isStartOfFrame(marker)) {
            input.ignore(); // The sample precision.
            // JPEG stores the height before the width.
            const double height = readBigEndian(input, 2);
            const double width = readBigEndian(input, 2);
            return {width, height};
        }
        // A decoder reads on after a marker without a length, and could find another size there.
        const bool hasLength = marker >= 0xC0 && (marker < 0xD0 || marker > 0xD9);
        // The length counts its own two bytes, so less than 2 is malformed, and the subtraction
        // below would wrap round to a huge skip.
        if (!hasLength || length < 2) {
            break;
        }
        input.ignore(length - 2);
    }
    return {};
}

/// The size of the first frame, which is the one that is shown.
Size readGifSize(std::istream& input) {
    constexpr int kVersionAndScreenSize = 6;
    constexpr std::uint32_t kHasPalette = 0x80;
    constexpr std::uint32_t kPaletteBits = 0x07;
    input.ignore(kVersionAndScreenSize);
    const std::uint32_t flags = readByte(input);
    // Two more bytes end the screen descriptor, then comes the palette if there is one, at three
    // bytes a colour. Palette bits of 1 mean 2 << 1 = 4 colours, so 12 bytes are skipped.
    input.ignore(2 + ((flags & kHasPalette) != 0 ? 3 * (2 << (flags & kPaletteBits)) : 0));
    // Extensions may stand before the first frame. Each has an introducer and a label, then blocks
    // that state their length, up to one of length 0. At the end of the input `get` gives -1,
    // which ends the inner loop as well.
    while (input.peek() == '!') {
        input.ignore(2);
        for (int length = input.get(); length > 0; length = input.get()) {
            input.ignore(length);
        }
    }
    if (input.get() != ',') {
        return {};
    }
    input.ignore(4); // The frame's position.
    const double width = readLittleEndian16(input);
    const double height = readLittleEndian16(input);
    return {width, height};
}

} // namespace

std::optional<Size> readImageSize(std::istream& input) {
    Size size;
    if (skipSignature(input, "\x89PNG\r\n\x1A\n")) {
        size = readPngSize(input);
    } else if (skipSignature(input, "\xFF\xD8")) {
        size = readJpegSize(input);
    } else if (skipSignature(input, "GIF8")) {
        size = readGifSize(input);
    }
    // A size left empty means that no signature matched or that a reader gave up; a failed stream
    // means that the header was cut short.
    if (!input || size.width <= 0 || size.height <= 0) {
        return std::nullopt;
    }
    return size;
}

} // namespace engine
