#pragma once

#include <png.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace test {

/// A decoded PNG file.
class Picture {
public:
    using Rgba = std::array<std::uint8_t, 4>;

    explicit Picture(const std::filesystem::path& file) {
        if (!png_image_begin_read_from_file(&header_, file.c_str()))
            throw std::runtime_error("cannot read " + file.string());
        header_.format = PNG_FORMAT_RGBA;
        pixels_.resize(std::size_t{header_.width} * header_.height);
        if (!png_image_finish_read(&header_, nullptr, pixels_.data(), 0, nullptr))
            throw std::runtime_error("cannot decode " + file.string());
    }

    int width() const { return static_cast<int>(header_.width); }
    int height() const { return static_cast<int>(header_.height); }
    Rgba at(int x, int y) const { return pixels_.at(y * width() + x); }

private:
    png_image header_{.version = PNG_IMAGE_VERSION};
    std::vector<Rgba> pixels_;
};

} // namespace test
