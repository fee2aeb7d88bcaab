/*
 * Draws a rectangle of a picture's pixels, centred on the object's own origin and tinted with the
 * fill colour. The constructors settle the source rectangle, in pixels, and the size, in units,
 * independently; `draw` passes both on, so the picture is stretched to fit.
 */
#include "engine/display/Image.hpp"

#include "engine/core/Error.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/DrawList.hpp"

#include <utility>

namespace engine {

Image::Image(Display& display, std::string_view file, std::optional<Size> size, Directory base)
    : Image(display, display.pictures().get(file, base), size) {}

Image::Image(Display& display, std::shared_ptr<const Picture> picture, std::optional<Size> size)
    : Shape(display, {}), picture_(std::move(picture)) {
    ensure(picture_ != nullptr, "an image needs a picture");
    source_ = Bounds::fromCorner({}, picture_->pixels);
    // The size waits until the picture is known not to be null. With a 200 x 100 variant of a 100
    // x 50 file, the source is 200 x 100 but the default size 100 x 50.
    setSize(size.value_or(picture_->baseSize));
}

Image::Image(Display& display, const ImageSheet& sheet, int frame, Size size)
    : Shape(display, size), picture_(sheet.picture()), source_(sheet.frame(frame).rectangle()),
      frame_(frame) {}

void Image::draw(DrawList& list, const Placement& placement) const {
    list.add(PictureRequest{.quad = {Bounds::fromCenter({}, size()), placement.toContent},
                            .picture = picture_,
                            .source = source_,
                            .tint = placement.fade(fillColor())});
}

} // namespace engine
