/*
 * Draws frames and pictures from their declared sources. Each drawing is parsed into a Figure of
 * its own, because posing alters the document. Frames are drawn at the master scale and may then
 * be trimmed; pictures are drawn at their own scale, get their layers on top in order and are
 * turned last, so layers are placed in unturned coordinates.
 */
#include "image/Render.hpp"

#include "image/Canvas.hpp"
#include "image/Figure.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace bake {
namespace {

/// Transparent units left around trimmed art, so that its edge stays smooth when filtered.
constexpr int kTrimMargin = 1;

struct Rendered {
    Box box;
    Bitmap bitmap;
};

Box boxIn(const Figure& figure, const Drawing& drawing) {
    const Box box = drawing.box ? *drawing.box : figure.box(drawing.element);
    // Whole units give whole pixels in each variant; 24.5 is refused, and so is 0.
    const auto isWhole = [](double size) { return size >= 1 && size == std::floor(size); };
    if (!isWhole(box.width) || !isWhole(box.height)) {
        throw std::runtime_error("width and height must be whole numbers of units");
    }
    return box;
}

Rendered render(const Drawing& drawing, double pixelsPerUnit) {
    Figure figure(drawing.svg);
    // The box must be read before render(), which overwrites the viewBox it may come from.
    const Box box = boxIn(figure, drawing);
    figure.strike(drawing.pose, box.centre());
    return {box, figure.render(drawing.element, box, pixelsPerUnit)};
}

/// Cutting on whole units keeps a trimmed frame the same size in every variant.
PixelRect unitsAround(const PixelRect& ink, const PixelRect& frame) {
    // `above` takes the end just past the ink and rounds up. At 4 pixels a unit, ink from 9 to 19
    // gives 9 / 4 - 1 = 1 and 18 / 4 + 1 + 1 = 6, so 5 units are kept. The clamping below leaves
    // no margin where art touches the frame's edge.
    const auto below = [](int pixel) { return pixel / kMasterScale - kTrimMargin; };
    const auto above = [](int pixel) { return (pixel - 1) / kMasterScale + 1 + kTrimMargin; };
    const int left = std::max(0, below(ink.x));
    const int top = std::max(0, below(ink.y));
    const int right = std::min(frame.width, above(ink.x + ink.width));
    const int bottom = std::min(frame.height, above(ink.y + ink.height));
    return {left, top, right - left, bottom - top};
}

PixelRect inMasterPixels(const PixelRect& units) {
    return {units.x * kMasterScale, units.y * kMasterScale, units.width * kMasterScale,
            units.height * kMasterScale};
}

void overlay(Rendered& picture, const Layer& layer, double pixelsPerUnit) {
    // The scale goes into the resolution, so the layer is drawn at its final size and not
    // resampled.
    Bitmap bitmap = render(layer.drawing, pixelsPerUnit * layer.scale).bitmap;
    // `at` is where the layer's centre goes. Whole pixels keep it from being blurred: (50 - 10) *
    // 2 - 31 / 2.0 = 64.5 becomes 65.
    const double left =
        std::round((layer.at.x - picture.box.x) * pixelsPerUnit - bitmap.width() / 2.0);
    const double top =
        std::round((layer.at.y - picture.box.y) * pixelsPerUnit - bitmap.height() / 2.0);
    Canvas(picture.bitmap).draw(std::move(bitmap), left, top);
}

} // namespace

Box boxOf(const Drawing& drawing) {
    return boxIn(Figure(drawing.svg), drawing);
}

Frame renderFrame(const std::string& name, const FrameSource& source) {
    const auto [box, bitmap] = render(source.drawing, kMasterScale);
    const auto ink = bitmap.inkBounds();
    if (!ink) {
        throw std::runtime_error("the frame is blank");
    }
    const PixelRect whole{0, 0, static_cast<int>(box.width), static_cast<int>(box.height)};
    const PixelRect kept = source.trim ? unitsAround(*ink, whole) : whole;
    return {name, box, kept, bitmap.cropped(inMasterPixels(kept))};
}

Bitmap renderPicture(const PictureSource& source) {
    Rendered picture = render(source.drawing, source.pixelsPerUnit);
    for (const Layer& layer : source.layers) {
        overlay(picture, layer, source.pixelsPerUnit);
    }
    return source.turn ? picture.bitmap.turnedClockwise() : picture.bitmap;
}

} // namespace bake
