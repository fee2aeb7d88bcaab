/*
 * Paints a page with cairo into one ARGB image and hands it out as a stack of PNG strips. The
 * constructor scales the context once, so the drawing methods work in page units while the surface
 * counts pixels. Boxes, borders and bullets go through traceBox, which just adds a path; the
 * caller then clips to it or fills it in the colour left by setColor. Colour, clip and transform
 * live in the shared context, so pushClip and popClip must pair up. strips() reads the pixels
 * directly and belongs after the painting.
 */
#include "Canvas.hpp"

#include "Font.hpp"
#include "engine/core/Color.hpp"
#include "engine/core/Error.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <numbers>

namespace page {
namespace {

using engine::Bounds;
using engine::Vec2;

/// Few enough that the game unpacks a strip within a frame.
constexpr int kStripRows = 128;
constexpr double kQuarterTurn = std::numbers::pi / 2;

// The height is rounded up to whole strips, so that strips() can cut pieces of equal height
// without running past the buffer. A page 300 pixels high needs 3 strips and gets 384 rows; the
// surplus rows stay transparent.
Surface makeSurface(engine::Size pixels) {
    const auto strips = static_cast<int>(std::ceil(pixels.height / kStripRows));
    return Surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(std::ceil(pixels.width)), strips * kStripRows));
}

std::string pngOf(cairo_surface_t* surface) {
    // Cairo delivers the PNG in several pieces. The callback has to be a plain C function, so the
    // lambda captures nothing and the string arrives through the void pointer.
    const auto append = [](void* file, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(file)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    std::string file;
    engine::ensure(cairo_surface_write_to_png_stream(surface, append, &file) ==
                       CAIRO_STATUS_SUCCESS,
                   "the page cannot be painted");
    return file;
}

/// Clockwise from the top left.
std::array<Vec2, 4> cornersOf(const Bounds& box) {
    return {{{box.left, box.top},
             {box.right, box.top},
             {box.right, box.bottom},
             {box.left, box.bottom}}};
}

// The comparison leans on the order of litehtml's border styles, in which none and hidden come
// before the visible ones.
bool isDrawn(const litehtml::border& side) {
    return side.width > 0 && side.style > litehtml::border_style_hidden;
}

} // namespace

Bounds boundsOf(const litehtml::position& box) {
    return Bounds::fromCorner({static_cast<double>(box.x), static_cast<double>(box.y)},
                              {static_cast<double>(box.width), static_cast<double>(box.height)});
}

// surface_ is declared before context_ and must stay so: the context is created from the surface,
// and is destroyed before it.
Canvas::Canvas(engine::Size size, double pixelsPerUnit)
    : size_(size), pixelsPerUnit_(pixelsPerUnit), surface_(makeSurface(size * pixelsPerUnit)),
      context_(cairo_create(surface_.get())) {
    // Cairo never returns null here but an object in an error state. A surface that could not be
    // created passes its error on to the context, so this one check covers both.
    engine::ensure(cairo_status(context_.get()) == CAIRO_STATUS_SUCCESS, "the page is too large");
    cairo_scale(context_.get(), pixelsPerUnit, pixelsPerUnit);
    // With this rule an area enclosed twice stays empty, which is how drawBorders leaves the hole
    // inside a border unpainted.
    cairo_set_fill_rule(context_.get(), CAIRO_FILL_RULE_EVEN_ODD);
}

// Clips nest: cairo intersects the new one with the present one, so an inner clip can narrow the
// area but not widen it. The saved state also holds colour and transform, which popClip brings
// back.
void Canvas::pushClip(const Bounds& box, const litehtml::border_radiuses& radii) {
    cairo_save(context_.get());
    traceBox(box, radii);
    cairo_clip(context_.get());
}

void Canvas::popClip() {
    cairo_restore(context_.get());
}

void Canvas::drawBackground(const litehtml::background_paint& background, cairo_surface_t* image) {
    // The root's background covers the whole page, even where the root element itself is smaller.
    pushClip(background.is_root ? bounds() : boundsOf(background.clip_box),
             background.border_radius);
    setColor(background.color);
    cairo_paint(context_.get());
    // An image scaled to zero size would give the context a matrix that cannot be inverted, and
    // cairo would then ignore whatever is drawn later.
    if (image != nullptr && background.image_size.width > 0 && background.image_size.height > 0) {
        drawImage(background, image);
    }
    popClip();
}

void Canvas::drawBorders(const litehtml::borders& borders, const Bounds& box) {
    cairo_t* context = context_.get();
    const Bounds hole{box.left + borders.left.width, box.top + borders.top.width,
                      box.right - borders.right.width, box.bottom - borders.bottom.width};
    litehtml::margins widths;
    widths.left = widths.right = widths.top = widths.bottom = borders.top.width;
    // The top border's width stands for the four sides here: a radius of 8 inside a border 2 wide
    // leaves 6. Should the difference fall below 0, traceBox takes it as 0.
    litehtml::border_radiuses holeRadii = borders.radius;
    holeRadii -= widths;

    // Each side colours the part of the ring between the box and the hole that faces it.
    const std::array sides{&borders.top, &borders.right, &borders.bottom, &borders.left};
    const auto outer = cornersOf(box);
    const auto inner = cornersOf(hole);
    for (std::size_t from = 0; from < sides.size(); ++from) {
        if (!isDrawn(*sides[from])) {
            continue;
        }
        // Side i runs from corner i to the next one clockwise, so the order of the sides must
        // match cornersOf. The left side, 3, wraps round to corner 0.
        const std::size_t to = (from + 1) % sides.size();
        cairo_save(context);
        // For the top side this goes from the box's top left to its top right, in to the hole's
        // top right, to the hole's center and back by the hole's top left. The detour through the
        // center takes in the parts of the ring that bulge into the hole's corners when these are
        // rounded.
        for (const Vec2 point : {outer[from], outer[to], inner[to], hole.center(), inner[from]}) {
            cairo_line_to(context, point.x, point.y);
        }
        cairo_clip(context);
        traceBox(box, borders.radius);
        traceBox(hole, holeRadii);
        setColor(sides[from]->color);
        cairo_fill(context);
        cairo_restore(context);
    }
}

void Canvas::drawText(const char* text, const Font& font, const litehtml::web_color& color,
                      const litehtml::position& box) {
    setColor(color);
    font.draw(context_.get(), text, box);
}

// Markers other than squares become filled discs. The radius asked for is the full width, which
// traceBox cuts to half the shorter side: a marker 6 by 6 gets radius 3, a circle. The horizontal
// radii suffice, as traceBox reads no others.
void Canvas::drawBullet(const litehtml::list_marker& marker) {
    litehtml::border_radiuses radii;
    if (marker.marker_type != litehtml::list_style_type_square) {
        radii.top_left_x = radii.top_right_x = radii.bottom_right_x = radii.bottom_left_x =
            marker.pos.width;
    }
    traceBox(boundsOf(marker.pos), radii);
    setColor(marker.color);
    cairo_fill(context_.get());
}

std::vector<std::string> Canvas::strips() const {
    cairo_surface_t* whole = surface_.get();
    // Cairo may hold back drawing, so it must be flushed before the pixels are read from memory.
    cairo_surface_flush(whole);
    const int stride = cairo_image_surface_get_stride(whole);
    std::vector<std::string> files;
    for (int row = 0; row < cairo_image_surface_get_height(whole); row += kStripRows) {
        // The strip borrows the pixels of the whole picture instead of copying them, and is gone
        // before the next begins. Keeping the full stride makes its rows line up. With 384 rows
        // the strips start at 0, 128 and 256.
        const Surface strip(cairo_image_surface_create_for_data(
            cairo_image_surface_get_data(whole) + std::ptrdiff_t{row} * stride, CAIRO_FORMAT_ARGB32,
            cairo_image_surface_get_width(whole), kStripRows, stride));
        files.push_back(pngOf(strip.get()));
    }
    return files;
}

// In page units: at 2 pixels per unit a strip is 64 units high. The width comes from the surface,
// which was rounded up to whole pixels, so it can slightly exceed the page's.
engine::Size Canvas::stripSize() const {
    return {cairo_image_surface_get_width(surface_.get()) / pixelsPerUnit_,
            kStripRows / pixelsPerUnit_};
}

void Canvas::setColor(const litehtml::web_color& color) {
    constexpr double kMax = engine::Color::kMax;
    // Cairo takes each channel as a fraction from 0 to 1.
    cairo_set_source_rgba(context_.get(), color.red / kMax, color.green / kMax, color.blue / kMax,
                          color.alpha / kMax);
}

// Adds a closed outline to the current path without painting it, so that two boxes can be combined
// before one fill. Radii of 0 give a plain rectangle.
void Canvas::traceBox(const Bounds& box, const litehtml::border_radiuses& radii) {
    constexpr std::array<Vec2, 4> kInwards{{{1, 1}, {-1, 1}, {-1, -1}, {1, -1}}};
    const std::array wanted{radii.top_left_x, radii.top_right_x, radii.bottom_right_x,
                            radii.bottom_left_x};
    // Borders thicker than their box leave a hole of negative size. The lower bound of 0 keeps the
    // limits of the clamp below in order, which std::clamp requires.
    const double largest = std::max(0.0, std::min(box.width(), box.height()) / 2);
    const auto corners = cornersOf(box);
    // Without a new sub-path the first arc would be joined by a line to whatever was traced
    // before.
    cairo_new_sub_path(context_.get());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const double radius = std::clamp<double>(wanted[i], 0, largest);
        const Vec2 center = corners[i] + kInwards[i] * radius;
        // Angles grow clockwise because y points down. The top left arc starts at pi, pointing
        // left, and ends pointing up, where the top right one begins; cairo draws the straight
        // edges between them.
        const double start = std::numbers::pi + static_cast<double>(i) * kQuarterTurn;
        cairo_arc(context_.get(), center.x, center.y, radius, start, start + kQuarterTurn);
    }
    cairo_close_path(context_.get());
}

void Canvas::drawImage(const litehtml::background_paint& background, cairo_surface_t* image) {
    using enum litehtml::background_repeat;
    cairo_t* context = context_.get();
    const Bounds tile = boundsOf({background.position_x, background.position_y,
                                  background.image_size.width, background.image_size.height});
    const bool repeatsBoth = background.repeat == background_repeat_repeat;
    // Along an axis that repeats, the area to fill is the whole page; along the other it is one
    // tile. The clip set by drawBackground trims it to the element.
    const Bounds across =
        repeatsBoth || background.repeat == background_repeat_repeat_x ? bounds() : tile;
    const Bounds down =
        repeatsBoth || background.repeat == background_repeat_repeat_y ? bounds() : tile;
    cairo_rectangle(context, across.left, down.top, across.width(), down.height());

    // The rectangle above was traced in page units and keeps its place, while the image set below
    // follows this new transform. An image 64 pixels wide in a tile of 32 units is scaled by 0.5.
    // The transform stays in force until popClip restores the context.
    cairo_translate(context, tile.left, tile.top);
    cairo_scale(context, tile.width() / cairo_image_surface_get_width(image),
                tile.height() / cairo_image_surface_get_height(image));
    cairo_set_source_surface(context, image, 0, 0);
    const bool isSingle = background.repeat == background_repeat_no_repeat;
    // The extend mode belongs to the source pattern, so it is set after the image has become the
    // source. Padding keeps the edges of a single scaled image from blending into transparency.
    cairo_pattern_set_extend(cairo_get_source(context),
                             isSingle ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
    cairo_fill(context);
}

} // namespace page
