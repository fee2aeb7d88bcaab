#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/desktop/drawing/Gpu.hpp"
#include "engine/display/FontFile.hpp"

#include <map>

namespace engine {

class Font;
class Text;

/// Turns texts into white pixels, which are tinted when they are drawn.
class TextRasteriser {
public:
    struct Raster {
        SdlPointer<SDL_Surface> pixels; ///< Null when there is nothing to see.
        Vec2 topLeft;                   ///< In pixels from the origin of the text's layout.
    };

    Raster rasterise(const Text& text, double pixelsPerUnit);

private:
    TTF_Font& fontAt(const Font& font, double pixelsPerEm);

    std::map<const Font*, FontFile> fonts_;
};

} // namespace engine
