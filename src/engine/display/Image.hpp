#pragma once

#include "engine/core/Files.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/display/Picture.hpp"
#include "engine/display/Shape.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// A picture, centred on its position.
class Image : public Shape {
public:
    /// The whole file, in the variant of the art suffix in use where there is one, at `size` or
    /// else at one unit to a base-size pixel. Throws when the file is missing or is no image.
    Image(Display& display, std::string_view file, std::optional<Size> size = std::nullopt,
          Directory base = Directory::Resources);
    /// The same for a picture at hand, such as one from `Picture::fromBytes`.
    Image(Display& display, std::shared_ptr<const Picture> picture,
          std::optional<Size> size = std::nullopt);
    /// The rectangle of one frame, at `size`.
    Image(Display& display, const ImageSheet& sheet, int frame, Size size);

    /// The base name, as it was asked for.
    const std::string& file() const { return picture_->name; }
    /// Nothing for a whole file.
    std::optional<int> frame() const { return frame_; }

private:
    void draw(DrawList& list, const Placement& placement) const final;

    std::shared_ptr<const Picture> picture_;
    Bounds source_; ///< In the picture's pixels.
    std::optional<int> frame_;
};

} // namespace engine
