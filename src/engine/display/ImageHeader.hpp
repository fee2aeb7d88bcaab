#pragma once

#include "engine/core/Geometry.hpp"

#include <iosfwd>
#include <optional>

namespace engine {

/// The pixel size of a PNG, JPEG or GIF image, read without decoding it. Nothing for anything else.
std::optional<Size> readImageSize(std::istream& input);

} // namespace engine
