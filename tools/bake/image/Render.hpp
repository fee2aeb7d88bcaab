#pragma once

#include "image/Bitmap.hpp"
#include "image/Sources.hpp"

#include <string>

namespace bake {

/// A frame drawn at the master scale.
struct Frame {
    std::string name;
    Box box;        ///< The untrimmed frame, in the coordinates of its SVG.
    PixelRect kept; ///< What trimming left of it, in whole units from its top-left corner.
    Bitmap master;  ///< The pixels of `kept`.

    bool isTrimmed() const { return kept.width != box.width || kept.height != box.height; }
    Bitmap pixels(int pixelsPerUnit) const { return master.reduced(kMasterScale / pixelsPerUnit); }
};

Box boxOf(const Drawing& drawing);

Frame renderFrame(const std::string& name, const FrameSource& source);

Bitmap renderPicture(const PictureSource& source);

} // namespace bake
