/*
 * Holds the pixel operations for baking images: finding the drawn area, cropping, shrinking,
 * turning, pasting with a border and exporting bytes. Pixels pack alpha and three colours into one
 * value, with the colours premultiplied by alpha. The operations work on that form directly, and
 * straightRgba alone divides alpha out again.
 */
#include "image/Bitmap.hpp"

#include <algorithm>

namespace bake {
namespace {

constexpr unsigned kAlphaShift = 24;
constexpr std::array<unsigned, 3> kColourShifts{16, 8, 0};
constexpr std::array<unsigned, 4> kChannelShifts{kAlphaShift, 16, 8, 0};
constexpr unsigned kFull = 255;

unsigned channel(Bitmap::Pixel pixel, unsigned shift) {
    return (pixel >> shift) & kFull;
}

// Divides alpha out, rounding to the nearest: 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128.
// Alpha 0 would divide by zero, and full alpha changes nothing. The cap catches a colour greater
// than its alpha.
std::uint8_t unpremultiplied(unsigned value, unsigned alpha) {
    if (alpha == 0 || alpha == kFull) {
        return value;
    }
    return std::min(kFull, (value * kFull + alpha / 2) / alpha);
}

} // namespace

Bitmap::Bitmap(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height) {}

std::optional<PixelRect> Bitmap::inkBounds() const {
    int left = width_, top = height_, right = 0, bottom = 0;
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (channel(at(x, y), kAlphaShift) == 0) {
                continue;
            }
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            // Rows are visited from the top, so the latest one with ink is the lowest and needs no
            // max.
            bottom = y + 1;
        }
    }
    // Any ink sets right to at least 1, so 0 means a fully transparent bitmap.
    if (right == 0) {
        return std::nullopt;
    }
    return PixelRect{left, top, right - left, bottom - top};
}

// The area must lie within the bitmap; it is not clipped here.
Bitmap Bitmap::cropped(const PixelRect& area) const {
    Bitmap result(area.width, area.height);
    for (int y = 0; y < area.height; ++y) {
        std::copy_n(&pixels_[offset(area.x, area.y + y)], area.width, &result.at(0, y));
    }
    return result;
}

Bitmap Bitmap::reduced(int divisor) const {
    if (divisor == 1) {
        return *this;
    }
    // Leftover columns and rows are dropped: a width of 7 halves to 3.
    Bitmap result(width_ / divisor, height_ / divisor);
    for (int y = 0; y < result.height_; ++y) {
        for (int x = 0; x < result.width_; ++x) {
            result.at(x, y) = average(x * divisor, y * divisor, divisor);
        }
    }
    return result;
}

Bitmap::Pixel Bitmap::average(int left, int top, int side) const {
    const unsigned count = side * side;
    Pixel result = 0;
    for (const unsigned shift : kChannelShifts) {
        unsigned sum = 0;
        for (int y = top; y < top + side; ++y) {
            for (int x = left; x < left + side; ++x) {
                sum += channel(at(x, y), shift);
            }
        }
        // Adding half the count rounds to the nearest. Since colours are premultiplied, plain
        // averages are right and transparent pixels do not tint their neighbours.
        result |= (sum + count / 2) / count << shift;
    }
    return result;
}

Bitmap Bitmap::turnedClockwise() const {
    Bitmap result(height_, width_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            // The top row becomes the right column: at height 2, pixel 0, 0 moves to 1, 0.
            result.at(height_ - 1 - y, x) = at(x, y);
        }
    }
    return result;
}

// Repeats the outermost pixels into the border by clamping the source position. The target needs
// room for the border on all four sides of x, y.
void Bitmap::pasteExtruded(const Bitmap& source, int x, int y, int border) {
    for (int row = -border; row < source.height_ + border; ++row) {
        const int sourceRow = std::clamp(row, 0, source.height_ - 1);
        for (int column = -border; column < source.width_ + border; ++column) {
            at(x + column, y + row) =
                source.at(std::clamp(column, 0, source.width_ - 1), sourceRow);
        }
    }
}

std::vector<std::uint8_t> Bitmap::straightRgba() const {
    std::vector<std::uint8_t> bytes(pixels_.size() * sizeof(Pixel));
    auto out = bytes.begin();
    for (const Pixel pixel : pixels_) {
        const unsigned alpha = channel(pixel, kAlphaShift);
        for (const unsigned shift : kColourShifts) {
            *out++ = unpremultiplied(channel(pixel, shift), alpha);
        }
        *out++ = alpha;
    }
    return bytes;
}

} // namespace bake
