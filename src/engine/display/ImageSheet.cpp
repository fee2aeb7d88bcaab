#include "engine/display/ImageSheet.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"

#include <fmt/format.h>

#include <utility>

namespace engine {

Bounds SheetFrame::rectangle() const {
    return Bounds::fromCorner({static_cast<double>(x), static_cast<double>(y)},
                              {static_cast<double>(width), static_cast<double>(height)});
}

ImageSheet::ImageSheet(Display& display, std::string_view file,
                       std::shared_ptr<const SheetLayout> layout)
    : picture_(display.pictures().get(file)), layout_(std::move(layout)) {
    ensure(layout_ != nullptr, "an image sheet needs a layout");
}

const SheetFrame& ImageSheet::frame(int index) const {
    if (index < 1 || index > frameCount()) {
        throw Error(fmt::format("the sheet \"{}\" has no frame {}", file(), index));
    }
    return layout_->frames[static_cast<std::size_t>(index - 1)];
}

} // namespace engine
