#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Picture.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Where a frame lies in a sheet, in the pixels of that sheet's image.
struct SheetFrame {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    /// The frame before its clear border was trimmed, and where the rectangle lay within it.
    int sourceX = 0;
    int sourceY = 0;
    int sourceWidth = 0;
    int sourceHeight = 0;

    Bounds rectangle() const;
};

struct SheetLayout {
    std::vector<SheetFrame> frames;
    int sheetContentWidth = 0;
    int sheetContentHeight = 0;
};

class Display;

/// An image file cut into frames, which count from 1. Cheap to copy; every sheet of one file
/// shares one texture, which is loaded when it is first drawn.
class ImageSheet {
public:
    /// `file` is the base name in the resource directory; the variant of the art suffix in use is
    /// taken where there is one, and `layout` must describe that variant. Throws when it is
    /// missing.
    ImageSheet(Display& display, std::string_view file, std::shared_ptr<const SheetLayout> layout);

    const std::string& file() const { return picture_->name; }
    int frameCount() const { return static_cast<int>(layout_->frames.size()); }
    /// Throws for a frame that the sheet lacks.
    const SheetFrame& frame(int index) const;
    const std::shared_ptr<const Picture>& picture() const { return picture_; }

private:
    std::shared_ptr<const Picture> picture_;
    std::shared_ptr<const SheetLayout> layout_;
};

} // namespace engine
