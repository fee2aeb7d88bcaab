/*
 * Finds image files and measures them from their headers, leaving the decoding for later.
 * `PictureLibrary::open` looks for both the plain file and the one with the suffix, takes the
 * pixels from the variant if it can be read, and the base size from the plain one. Resources are
 * remembered by name and keep only a path, while other pictures carry their bytes, so a later
 * change to the file can't affect them.
 */
#include "engine/display/Picture.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/ImageHeader.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// A file that can't be opened leaves the stream failed, which reads as no image.
std::optional<Size> imageFileSize(const std::filesystem::path& path) {
    std::ifstream input(path, std::ios::binary);
    return readImageSize(input);
}

std::shared_ptr<Picture> foreignPicture(std::string name, std::string bytes) {
    std::istringstream input(std::move(bytes));
    const auto size = readImageSize(input);
    // A side of 4096 is still accepted, 4097 is not.
    if (!size || std::max(size->width, size->height) > Picture::kMaxForeignSide) {
        return nullptr;
    }
    return std::make_shared<Picture>(Picture{.name = std::move(name),
                                             .pixels = *size,
                                             .baseSize = *size,
                                             .bytes = std::move(input).str()});
}

} // namespace

std::shared_ptr<const Picture> Picture::fromBytes(std::string name, std::string bytes) {
    return foreignPicture(std::move(name), std::move(bytes));
}

std::string withSuffix(std::string_view file, std::string_view suffix) {
    const std::size_t extension = std::filesystem::path(file).extension().native().size();
    return std::string(file).insert(file.size() - extension, suffix);
}

// `files` is kept by reference and must outlive the library.
PictureLibrary::PictureLibrary(const Files& files, std::string suffix)
    : files_(files), suffix_(std::move(suffix)) {}

std::shared_ptr<const Picture> PictureLibrary::find(std::string_view file, Directory base) {
    if (base != Directory::Resources) {
        return open(file, base);
    }
    if (const auto known = resources_.find(file); known != resources_.end()) {
        return known->second;
    }
    auto picture = open(file, base);
    // A miss is not remembered, so the next call looks at the disk again.
    if (picture) {
        resources_.emplace(file, picture);
    }
    return picture;
}

std::shared_ptr<const Picture> PictureLibrary::get(std::string_view file, Directory base) {
    auto picture = find(file, base);
    if (!picture) {
        throw Error(fmt::format("the image \"{}\" is missing or unreadable", file));
    }
    return picture;
}

std::shared_ptr<const Picture> PictureLibrary::open(std::string_view file, Directory base) const {
    if (file.empty()) {
        return nullptr;
    }
    const auto plainPath = files_.path(file, base);
    const auto variantPath = files_.path(withSuffix(file, suffix_), base);
    const auto plainSize = imageFileSize(plainPath);
    const auto variantSize = imageFileSize(variantPath);
    if (!plainSize && !variantSize) {
        return nullptr;
    }
    const auto& path = variantSize ? variantPath : plainPath;
    const Size pixels = variantSize ? *variantSize : *plainSize;
    // Foreign bytes are measured anew, as the file may have changed since the first look. A failed
    // read gives no bytes and so a null picture.
    const auto picture = base == Directory::Resources
                             ? std::make_shared<Picture>(Picture{
                                   .name = std::string(file), .pixels = pixels, .path = path})
                             : foreignPicture(std::string(file), readFile(path).value_or(""));
    if (picture) {
        // A 200 x 100 variant of a 100 x 50 file gets a base size of 100 x 50; with no plain file,
        // the variant's own pixels count.
        picture->baseSize = plainSize.value_or(pixels);
    }
    return picture;
}

} // namespace engine
