/*
 * Makes images, backgrounds and sprites from image sheets that come in variants for different
 * screens. The screen's suffix selects both the catalogue to load and the factor that turns the
 * pixels of a variant into display size. newImageSheet joins the image and its catalogue in a
 * Sheet, and the other methods take that Sheet, find a frame by name or number and size it.
 * Ordinary images go through displaySize, backgrounds through coverScreen.
 */
#include "zellibrary/media/ZelUtil.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/core/Diagnostics.hpp"
#include "zellibrary/core/ZelRequire.hpp"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>
#include <exception>

namespace zel {
namespace {

using engine::Group;
using engine::Image;
using engine::Size;

constexpr std::string_view kModule = "ZelUtil";
constexpr std::string_view kNoSheetInfo = "sheetInfo could not be created";

Size pixelSize(const Sheet& sheet, int frame) {
    const engine::SheetFrame& rectangle = sheet.imageSheet.frame(frame);
    return {static_cast<double>(rectangle.width), static_cast<double>(rectangle.height)};
}

Size rounded(Size size) {
    return {std::round(size.width), std::round(size.height)};
}

} // namespace

// For callers that need the frame: an unknown name is an error here, not an empty result.
int Sheet::frameIndex(std::string_view name) const {
    const auto index = sheetInfo->getFrameIndex(name);
    if (!index) {
        fail(kModule, "frameIndex", fmt::format("{} has no frame '{}'", imageSheet.file(), name));
    }
    return *index;
}

ZelUtil::ZelUtil(engine::Display& display, ZelRequire& loader, const Config& config)
    : display_(display), loader_(loader), backgroundSize_{config.bgWidth, config.bgHeight} {
    if (const auto factor = config.imageFactor.find(imageSuffix());
        factor != config.imageFactor.end()) {
        // An image factor of 2 gives 0.5, so a frame 200 pixels wide is shown 100 wide. A suffix
        // without an entry leaves the factor at its initial value.
        imageScaleFactor_ = 1 / factor->second;
    }
}

const std::string& ZelUtil::imageSuffix() const {
    return display_.screen().imageSuffix;
}

std::shared_ptr<const SheetInfo> ZelUtil::scaledImageSheet(std::string_view cataloguePath) const {
    return loader_.load<SheetInfo>(std::string(cataloguePath) + imageSuffix());
}

std::shared_ptr<const SheetInfo> ZelUtil::loadSheetInfo(std::string_view cataloguePath) const {
    try {
        return scaledImageSheet(cataloguePath);
    } catch (const std::exception& error) {
        // Whatever went wrong in loading is reported as one failure, with the cause on its second
        // line.
        fail(kModule, "newImageSheet", fmt::format("{}\n{}", kNoSheetInfo, error.what()));
    }
}

Sheet ZelUtil::newImageSheet(std::string_view imageFile, std::string_view cataloguePath) const {
    return newImageSheet(imageFile, loadSheetInfo(cataloguePath));
}

Sheet ZelUtil::newImageSheet(std::string_view imageFile,
                             std::shared_ptr<const SheetInfo> sheetInfo) const {
    // Also catches a null that the loader returned without throwing.
    if (!sheetInfo) {
        fail(kModule, "newImageSheet", kNoSheetInfo);
    }
    if (!display_.hasImage(imageFile)) {
        fail(kModule, "newImageSheet",
             fmt::format("imageSheet could not be created\n{}", imageFile));
    }
    engine::ImageSheet imageSheet(display_, imageFile, sheetInfo->getSheet());
    // The layout has been taken from sheetInfo above, so the pointer can be moved now.
    return {std::move(imageSheet), std::move(sheetInfo)};
}

Size ZelUtil::imageFromImageSheetSize(const Sheet& sheet, std::string_view frameName) const {
    return displaySize(sheet, sheet.frameIndex(frameName));
}

Image* ZelUtil::imageFromImageSheet(Group& parent, const Sheet& sheet,
                                    std::string_view frameName) const {
    // Asks the catalogue directly, because Sheet::frameIndex would fail on an unknown name where
    // this returns null.
    const auto frame = sheet.sheetInfo->getFrameIndex(frameName);
    return frame ? imageFromImageSheet(parent, sheet, *frame) : nullptr;
}

Image* ZelUtil::imageFromImageSheet(Group& parent, const Sheet& sheet, int frame) const {
    // Frames count from 1, so frameCount() itself is still valid and 0 is not.
    if (frame < 1 || frame > sheet.imageSheet.frameCount()) {
        return nullptr;
    }
    return &parent.add<Image>(sheet.imageSheet, frame, displaySize(sheet, frame));
}

Image& ZelUtil::addFrame(Group& parent, const Sheet& sheet, std::string_view frameName) const {
    const int frame = sheet.frameIndex(frameName);
    return parent.add<Image>(sheet.imageSheet, frame, displaySize(sheet, frame));
}

Image& ZelUtil::bgImageFromImageSheet(Group& parent, const Sheet& sheet,
                                      std::string_view frameName) const {
    return bgImageFromImageSheet(parent, sheet, sheet.frameIndex(frameName));
}

Image& ZelUtil::bgImageFromImageSheet(Group& parent, const Sheet& sheet, int frame) const {
    // Starts from raw pixels without imageScaleFactor_: covering depends only on the proportions,
    // so a common factor would cancel out. The position is left to the caller.
    const Size size = rounded(coverScreen(pixelSize(sheet, frame)));
    return parent.add<Image>(sheet.imageSheet, frame, size);
}

Image& ZelUtil::bgImageFromImageName(Group& parent, std::string_view imageFile) const {
    // Sized by the configured background size and not by the file's own.
    auto& image = parent.add<Image>(imageFile, coverScreen(backgroundSize_));
    // The visible area can start at a negative edge, so its centre is used and not half its size.
    image.setPosition(display_.screen().visible.center());
    return image;
}

engine::Sprite& ZelUtil::newSprite(Group& parent, const Sheet& sheet,
                                   std::vector<engine::Sequence> sequences) const {
    // Passes the factor itself, not a size worked out from a single frame.
    return parent.add<engine::Sprite>(sheet.imageSheet, std::move(sequences), imageScaleFactor_);
}

Size ZelUtil::displaySize(const Sheet& sheet, int frame) const {
    // Rounded after scaling: 101 pixels at 0.5 give 50.5, shown as 51.
    return rounded(pixelSize(sheet, frame) * imageScaleFactor_);
}

Size ZelUtil::coverScreen(Size size) const {
    // Rules out a division by zero below.
    engine::ensure(size.width > 0 && size.height > 0, "a background must have a size");
    const Size screen = display_.screen().visible.size();
    // The larger ratio fills both axes and lets one overhang. A 400 by 500 image on a 320 by 600
    // screen has ratios 0.8 and 1.2, and becomes 480 by 600.
    return size * std::max(screen.width / size.width, screen.height / size.height);
}

std::vector<std::string> numberedImageNames(std::string_view format, int first, int last,
                                            int step) {
    // The loop below would never get past first.
    if (step == 0) {
        fail(kModule, "numberedImageNames", "step cannot be 0");
    }
    std::vector<std::string> names;
    // The sign of step decides the direction, and last is included: 1 to 5 by 2 gives 1, 3, 5, and
    // 3 to 1 by -1 gives 3, 2, 1. A step that leads away from last gives no names.
    for (int number = first; step > 0 ? number <= last : number >= last; number += step) {
        names.push_back(fmt::sprintf(format, number));
    }
    return names;
}

std::vector<int> frameIndexesFromImageSheetByName(const SheetInfo& sheetInfo,
                                                  const std::vector<std::string>& names) {
    std::vector<int> indexes;
    for (const std::string& name : names) {
        // Unknown names are skipped, so the result can be shorter than names and its places need
        // not match.
        if (const auto index = sheetInfo.getFrameIndex(name)) {
            indexes.push_back(*index);
        }
    }
    return indexes;
}

std::vector<int> frameIndexesFromImageSheetByFormat(const SheetInfo& sheetInfo,
                                                    std::string_view format, int first, int last,
                                                    int step) {
    return frameIndexesFromImageSheetByName(sheetInfo,
                                            numberedImageNames(format, first, last, step));
}

void addSelfRemoveToSprite(engine::Sprite& sprite, engine::SpriteEvent::Phase phase,
                           std::function<void()> callback) {
    sprite.on<engine::SpriteEvent>(
        [&sprite, phase, callback = std::move(callback)](const engine::SpriteEvent& event) {
            if (callback) {
                callback();
            }
            // Removal comes last, after the callback, and nothing uses the sprite afterwards. The
            // listener holds it by reference.
            if (event.phase == phase) {
                sprite.removeSelf();
            }
        });
}

} // namespace zel
