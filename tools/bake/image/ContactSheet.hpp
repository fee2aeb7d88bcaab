#pragma once

#include "image/Render.hpp"

#include <span>

namespace bake {

/// The frames side by side and labelled, each sequence kept together on its row. With `outlined`,
/// only the frames that have a body in it are shown, each under its outline.
Bitmap contactSheet(std::span<const Frame> frames, int pixelsPerUnit,
                    const Sources* outlined = nullptr);

} // namespace bake
