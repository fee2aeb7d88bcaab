#pragma once

#include "engine/core/Geometry.hpp"

#include <cairo.h>
#include <litehtml/litehtml.h>

#include <memory>
#include <string>
#include <vector>

namespace page {

class Font;

struct CairoDeleter {
    void operator()(cairo_surface_t* surface) const { cairo_surface_destroy(surface); }
    void operator()(cairo_t* context) const { cairo_destroy(context); }
};
using Surface = std::unique_ptr<cairo_surface_t, CairoDeleter>;

engine::Bounds boundsOf(const litehtml::position& box);

/// The pixels of a whole page, clear at first.
class Canvas {
public:
    Canvas(engine::Size size, double pixelsPerUnit);

    engine::Bounds bounds() const { return engine::Bounds::fromCorner({}, size_); }

    void pushClip(const engine::Bounds& box, const litehtml::border_radiuses& radii);
    void popClip();

    /// `image` may be null.
    void drawBackground(const litehtml::background_paint& background, cairo_surface_t* image);
    /// Every style of line is drawn solid.
    void drawBorders(const litehtml::borders& borders, const engine::Bounds& box);
    void drawText(const char* text, const Font& font, const litehtml::web_color& color,
                  const litehtml::position& box);
    void drawBullet(const litehtml::list_marker& marker);

    /// The picture cut into PNG files, from the top down.
    std::vector<std::string> strips() const;
    engine::Size stripSize() const;

private:
    void setColor(const litehtml::web_color& color);
    void traceBox(const engine::Bounds& box, const litehtml::border_radiuses& radii);
    void drawImage(const litehtml::background_paint& background, cairo_surface_t* image);

    engine::Size size_;
    double pixelsPerUnit_;
    Surface surface_;
    std::unique_ptr<cairo_t, CairoDeleter> context_;
};

} // namespace page
