/*
 * Ties an image to the layout that cuts it into frames and checks once, on construction, that the
 * two belong together. After that the sheet only hands out frames from the shared layout, and
 * `SheetFrame::rectangle` turns one into the bounds that an image draws from.
 */
#include "engine/display/ImageSheet.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"

#include <fmt/format.h>

#include <utility>

namespace engine {
namespace {

/// When a variant's image or layout is missing another is taken in its place, which cuts up wrong.
void checkFit(const SheetLayout& layout, const Picture& picture) {
    const Size expected{static_cast<double>(layout.sheetContentWidth),
                        static_cast<double>(layout.sheetContentHeight)};
    // A layout with both dimensions zero states no size and is accepted for any picture. Otherwise
    // both must match exactly: a layout for 1024 x 512 throws when the plain 512 x 256 image was
    // taken instead.
    const bool statesSize = expected != Size{};
    if (statesSize && expected != picture.pixels) {
        throw Error(fmt::format("a variant of the sheet \"{}\" is missing or damaged: its frames "
                                "are for {} x {} pixels, but {} has {} x {}",
                                picture.name, expected.width, expected.height,
                                picture.path.filename().string(), picture.pixels.width,
                                picture.pixels.height));
    }
}

} // namespace

Bounds SheetFrame::rectangle() const {
    return Bounds::fromCorner({static_cast<double>(x), static_cast<double>(y)},
                              {static_cast<double>(width), static_cast<double>(height)});
}

ImageSheet::ImageSheet(Display& display, std::string_view file,
                       std::shared_ptr<const SheetLayout> layout)
    : picture_(display.pictures().get(file)), layout_(std::move(layout)) {
    // Must come before `checkFit`, which dereferences the layout.
    ensure(layout_ != nullptr, "an image sheet needs a layout");
    checkFit(*layout_, *picture_);
}

// The reference points into the layout, so it is valid only while some sheet or other owner keeps
// that alive.
const SheetFrame& ImageSheet::frame(int index) const {
    if (index < 1 || index > frameCount()) {
        throw Error(fmt::format("the sheet \"{}\" has no frame {}", file(), index));
    }
    return layout_->frames[static_cast<std::size_t>(index - 1)];
}

} // namespace engine
