#pragma once

#include "image/Geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace bake {

/// Pixels in cairo's layout: 0xAARRGGBB with premultiplied alpha, transparent to begin with.
class Bitmap {
public:
    using Pixel = std::uint32_t;

    Bitmap() = default;
    Bitmap(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel* data() { return pixels_.data(); }
    Pixel& at(int x, int y) { return pixels_[offset(x, y)]; }
    Pixel at(int x, int y) const { return pixels_[offset(x, y)]; }

    /// The smallest rectangle around all that is visible; nothing for a blank bitmap.
    std::optional<PixelRect> inkBounds() const;

    Bitmap cropped(const PixelRect& area) const;

    /// Averages squares of `divisor` pixels a side.
    Bitmap reduced(int divisor) const;

    Bitmap turnedClockwise() const;

    /// Copies `source` to (x, y) and repeats its edge pixels `border` times all round, so that
    /// texture filtering at the edge meets the same colour.
    void pasteExtruded(const Bitmap& source, int x, int y, int border);

    /// R, G, B, A bytes with straight alpha.
    std::vector<std::uint8_t> straightRgba() const;

private:
    std::size_t offset(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Pixel average(int left, int top, int side) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

} // namespace bake
