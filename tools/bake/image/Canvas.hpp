#pragma once

#include "image/Bitmap.hpp"

#include <cairo.h>

#include <memory>

namespace bake {

/// A cairo context that draws into a bitmap, which must outlive it.
class Canvas {
public:
    explicit Canvas(Bitmap& target);

    cairo_t* context() const { return context_.get(); }

    /// Blends `bitmap` in with its top-left corner at (x, y).
    void draw(Bitmap bitmap, double x, double y);

private:
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context_;
};

} // namespace bake
