/*
 * Turns descriptors into display objects, or just measures them. The functions that make images
 * try the sources in a fixed order: `make` first, then a sheet with its catalogue, then a plain
 * file. Null means that the descriptor does not say enough, while a frame or file that is named
 * but not found is an error in `newImage`.
 */
#include "zellibrary/ui/images/Images.hpp"

#include "engine/display/Display.hpp"
#include "zellibrary/core/Diagnostics.hpp"

#include <cmath>
#include <memory>
#include <variant>

namespace zel {
namespace {

using engine::DisplayObject;
using engine::Group;
using engine::Size;

[[noreturn]] void failToFind(const ImageDescriptor& image) {
    fail("ZelStyle", "newImage", "cant find image " + (image.name.empty() ? "nil" : image.name));
}

// Gives null for an unset source, and also for a loaded pointer that is itself null; callers treat
// both as no catalogue.
std::shared_ptr<const SheetInfo> loadCatalogue(const ZelUtil& art, const CatalogueSource& source) {
    if (const auto* name = std::get_if<std::string>(&source)) {
        return art.loadSheetInfo(*name);
    }
    const auto* loaded = std::get_if<std::shared_ptr<const SheetInfo>>(&source);
    return loaded != nullptr ? *loaded : nullptr;
}

std::optional<Size> ownSize(const ImageDescriptor& image) {
    if (image.width && image.height) {
        return Size{*image.width, *image.height};
    }
    return std::nullopt;
}

// Asks first, so that a missing file comes back as null and `newImage` can name it in its error.
engine::Image* addFile(Group& parent, const std::string& file, Size size) {
    return parent.display().hasImage(file) ? &parent.add<engine::Image>(file, size) : nullptr;
}

} // namespace

std::optional<Sheet> loadSheet(const ZelUtil& art, const SheetSource& imageSheet,
                               const CatalogueSource& sheetInfo) {
    if (std::holds_alternative<std::monostate>(imageSheet)) {
        return std::nullopt;
    }
    // A sheet without a catalogue counts as no sheet, since its frames could not be found by name.
    auto catalogue = loadCatalogue(art, sheetInfo);
    if (!catalogue) {
        return std::nullopt;
    }
    if (const auto* file = std::get_if<std::string>(&imageSheet)) {
        return art.newImageSheet(*file, std::move(catalogue));
    }
    return Sheet{std::get<engine::ImageSheet>(imageSheet), std::move(catalogue)};
}

DisplayObject* newImage(const ZelUtil& art, Group& parent, const ImageDescriptor& image) {
    if (image.make) {
        return image.make(parent);
    }
    const auto sheet = loadSheet(art, image.imageSheet, image.sheetInfo);
    const auto size = ownSize(image);
    // Also true for a file with only a width or only a height: it gives null, not an error.
    if (!sheet && !size) {
        return nullptr;
    }
    // With a sheet, `name` is a frame and the descriptor's size is not used. Without one, the test
    // above guarantees that `size` is set.
    engine::Image* made = sheet ? art.imageFromImageSheet(parent, *sheet, image.name)
                                : addFile(parent, image.name, *size);
    if (made == nullptr) {
        failToFind(image);
    }
    if (image.color) {
        made->setFillColor(*image.color);
    }
    return made;
}

DisplayObject& addImage(const ZelUtil& art, Group& parent, const ImageDescriptor& image) {
    DisplayObject* made = newImage(art, parent, image);
    if (made == nullptr) {
        failToFind(image);
    }
    return *made;
}

// Unlike `newImage`, this ignores the descriptor's width, height and colour.
DisplayObject* newBackgroundImage(const ZelUtil& art, Group& parent, const ImageDescriptor& image) {
    if (image.make) {
        return image.make(parent);
    }
    if (const auto sheet = loadSheet(art, image.imageSheet, image.sheetInfo)) {
        return &art.bgImageFromImageSheet(parent, *sheet, image.name);
    }
    return image.isEmpty() ? nullptr : &art.bgImageFromImageName(parent, image.name);
}

// Adds nothing to the stage and does not look at `make`. The given size wins even when the name is
// a frame.
std::optional<Size> getImageSize(const ZelUtil& art, const ImageDescriptor& image) {
    if (const auto size = ownSize(image)) {
        return size;
    }
    const auto catalogue = loadCatalogue(art, image.sheetInfo);
    const auto index = catalogue ? catalogue->getFrameIndex(image.name) : std::nullopt;
    if (!index) {
        return std::nullopt;
    }
    // Frame indexes count from 1 and the vector from 0, so index 3 reads element 2.
    const auto& frame = catalogue->getSheet()->frames.at(static_cast<std::size_t>(*index - 1));
    const Size size = frame.rectangle().size() * art.imageScaleFactor();
    // Rounded after scaling: a frame of 33x21 at a factor of 0.5 is 16.5 by 10.5 and gives 17 by
    // 11.
    return Size{std::round(size.width), std::round(size.height)};
}

} // namespace zel
