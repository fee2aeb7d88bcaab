/*
 * Lets cairo draw straight into a Bitmap's own memory: an image surface wraps the pixels without
 * copying them, and the context keeps that surface alive by reference count.
 */
#include "image/Canvas.hpp"

namespace bake {
namespace {

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

Surface surfaceOver(Bitmap& bitmap) {
    const int stride = bitmap.width() * static_cast<int>(sizeof(Bitmap::Pixel));
    return {cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.data()),
                                                CAIRO_FORMAT_ARGB32, bitmap.width(),
                                                bitmap.height(), stride),
            cairo_surface_destroy};
}

} // namespace

Canvas::Canvas(Bitmap& target) : context_(cairo_create(surfaceOver(target).get()), cairo_destroy) {}

void Canvas::draw(Bitmap bitmap, double x, double y) {
    cairo_save(context());
    // The source refers to the pixels of the parameter, so cairo_restore() has to drop it before
    // `bitmap` is destroyed.
    cairo_set_source_surface(context(), surfaceOver(bitmap).get(), x, y);
    cairo_paint(context());
    cairo_restore(context());
}

} // namespace bake
