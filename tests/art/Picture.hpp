/*
 * Decodes an image through stb_image into four bytes for each pixel and hands out single pixels
 * with a bounds check. The buffer belongs to the picture and is released by the library's own
 * function.
 */
#pragma once

#include <stb_image.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>

namespace test {

/// A decoded PNG or JPEG file, whatever its name.
class Picture {
public:
    using Rgba = std::array<std::uint8_t, 4>;

    explicit Picture(const std::filesystem::path& file)
        : pixels_(stbi_load(file.c_str(), &width_, &height_, nullptr, kChannels),
                  &stbi_image_free) {
        // stbi_load returns null for a file that it cannot open or decode.
        if (!pixels_)
            throw std::runtime_error("cannot decode " + file.string());
    }

    int width() const { return width_; }
    int height() const { return height_; }
    Rgba at(int x, int y) const {
        if (x < 0 || y < 0 || x >= width_ || y >= height_)
            throw std::out_of_range("no such pixel");
        const std::uint8_t* pixel =
            pixels_.get() + (std::size_t(y) * std::size_t(width_) + std::size_t(x)) * kChannels;
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }

private:
    static constexpr int kChannels = 4;

    // The sizes must be declared before the pixels: stbi_load fills them in while `pixels_` is
    // initialised, and later initialisers would set them back to zero.
    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<std::uint8_t, decltype(&stbi_image_free)> pixels_;
};

} // namespace test
