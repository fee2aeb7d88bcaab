/*
 * Writes finished images and JSON to disk, making the folder first and turning a failed write into
 * an exception that names the file. Bitmaps hold premultiplied pixels, so both image writers go
 * through straightRgba().
 */
#include "image/Output.hpp"

#include <nlohmann/json.hpp>
#include <png.h>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace bake {
namespace {

/// Above 90 the encoder keeps colour at full resolution, which flat cartoon shapes need.
constexpr int kJpegQuality = 93;
constexpr int kRgbaChannels = 4;

bool writePng(const std::filesystem::path& file, const Bitmap& bitmap) {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(bitmap.width()),
                    .height = static_cast<png_uint_32>(bitmap.height()),
                    .format = PNG_FORMAT_RGBA,
                    .flags = PNG_IMAGE_FLAG_FAST};
    // The row stride of 0 tells libpng that the rows follow each other without padding.
    return png_image_write_to_file(&image, file.c_str(), 0, bitmap.straightRgba().data(), 0,
                                   nullptr) != 0;
}

bool writeJpeg(const std::filesystem::path& file, const Bitmap& bitmap) {
    // The encoder ignores the alpha channel, so a translucent pixel is stored in its straight
    // colour, blended with nothing.
    return stbi_write_jpg(file.c_str(), bitmap.width(), bitmap.height(), kRgbaChannels,
                          bitmap.straightRgba().data(), kJpegQuality) != 0;
}

void requireWritten(bool written, const std::filesystem::path& file) {
    if (!written) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace

void writeImage(const std::filesystem::path& file, const Bitmap& bitmap) {
    std::filesystem::create_directories(file.parent_path());
    requireWritten(file.extension() == ".jpg" ? writeJpeg(file, bitmap) : writePng(file, bitmap),
                   file);
}

void writeJson(const std::filesystem::path& file, const nlohmann::ordered_json& document) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file);
    // std::endl flushes, so a full disk shows up in the check below and does not pass unnoticed in
    // the destructor.
    stream << document << std::endl;
    requireWritten(stream.good(), file);
}

} // namespace bake
