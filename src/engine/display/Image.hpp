#pragma once

#include "engine/core/Files.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/display/Shape.hpp"

namespace engine {

/// A picture, centred on its position.
class Image : public Shape {
public:
    /// The whole file, in the variant of the art suffix in use where there is one, at `size` or
    /// else at one unit to a base-size pixel. Throws when the file is missing or is no image.
    Image(Display& display, std::string file, std::optional<Size> size = std::nullopt,
          Directory base = Directory::Resources);
    /// The rectangle of one frame, at `size`.
    Image(Display& display, const ImageSheet& sheet, int frame, Size size);

    /// The base name, as it was asked for.
    const std::string& file() const;
    /// Nothing for a whole file.
    std::optional<int> frame() const;
};

} // namespace engine
