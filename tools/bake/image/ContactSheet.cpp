/*
 * Draws frames as labelled cells on a single page that wraps into rows. The frames to show are
 * picked first, then layOut() fixes the place of each cell and the size of the page, and only then
 * is the bitmap made and painted cell by cell. Cells hold pointers into the caller's frames, which
 * must stay in place until the drawing is done.
 */
#include "image/ContactSheet.hpp"

#include "image/Canvas.hpp"

#include <algorithm>
#include <numbers>

namespace bake {
namespace {

constexpr int kPageWidth = 1800;
constexpr int kGap = 6;
constexpr int kLabelHeight = 14;
constexpr int kMinCellWidth = 104;
constexpr double kFontSize = 11;
constexpr double kOutlineWidth = 1.5;

struct Colour {
    double red, green, blue;
};
constexpr Colour kPage{1, 1, 1};
constexpr Colour kBackdrop{0.72, 0.87, 0.80};
constexpr Colour kLabel{0.1, 0.1, 0.1};
constexpr Colour kOutline{1, 0, 0.8};

struct Cell {
    const Frame* frame;
    int x;
    int y;
};

struct Page {
    std::vector<Cell> cells;
    int width = kGap;
    int height = kGap;
};

// Strips the trailing digits: "walk_012" gives "walk_". For a name of digits alone, npos + 1 wraps
// to 0 and the result is empty.
std::string sequenceOf(const Frame& frame) {
    return frame.name.substr(0, frame.name.find_last_not_of("0123456789") + 1);
}

// A frame 40 units wide at zoom 2 needs 80 pixels, is raised to the minimum of 104 and takes 110
// with the gap.
int cellWidth(const Frame& frame, int zoom) {
    return std::max(kMinCellWidth, static_cast<int>(frame.box.width) * zoom) + kGap;
}

/// The width that must be free on the row to place `frames[index]`: a whole sequence at its start.
int roomNeeded(const std::vector<const Frame*>& frames, std::size_t index, int zoom) {
    const std::string sequence = sequenceOf(*frames[index]);
    // Later frames of a sequence ask only for their own width, so a sequence wider than the page
    // still wraps frame by frame.
    if (index > 0 && sequenceOf(*frames[index - 1]) == sequence) {
        return cellWidth(*frames[index], zoom);
    }
    int width = 0;
    for (; index < frames.size() && sequenceOf(*frames[index]) == sequence; ++index) {
        width += cellWidth(*frames[index], zoom);
    }
    return width;
}

Page layOut(const std::vector<const Frame*>& frames, int zoom) {
    Page page;
    int x = kGap;
    int y = kGap;
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (x + roomNeeded(frames, i, zoom) > kPageWidth) {
            x = kGap;
            // page.height already lies a gap below the lowest cell so far, so the new row clears
            // the tallest frame above it.
            y = page.height;
        }
        page.cells.push_back({frames[i], x, y + kLabelHeight});
        x += cellWidth(*frames[i], zoom);
        const int frameHeight = static_cast<int>(frames[i]->box.height) * zoom;
        page.width = std::max(page.width, x);
        page.height = std::max(page.height, y + kLabelHeight + frameHeight + kGap);
    }
    return page;
}

void setColour(cairo_t* context, Colour colour) {
    cairo_set_source_rgb(context, colour.red, colour.green, colour.blue);
}

void drawCell(Canvas& canvas, const Cell& cell, int zoom) {
    cairo_t* context = canvas.context();
    const Frame& frame = *cell.frame;
    setColour(context, kBackdrop);
    cairo_rectangle(context, cell.x, cell.y, frame.box.width * zoom, frame.box.height * zoom);
    cairo_fill(context);
    // `kept` puts trimmed art back where it sat in the full frame. The pixels fit the backdrop
    // when the zoom divides kMasterScale, as 1, 2 and 4 do.
    canvas.draw(frame.pixels(zoom), cell.x + frame.kept.x * zoom, cell.y + frame.kept.y * zoom);
    setColour(context, kLabel);
    cairo_move_to(context, cell.x, cell.y - (kLabelHeight - kFontSize));
    cairo_show_text(context, frame.name.c_str());
}

void drawFixture(cairo_t* context, const Cell& cell, const Fixture& fixture, int zoom) {
    const Box& box = cell.frame->box;
    // The label leaves a current point behind, from which the arc would otherwise draw a line.
    cairo_new_path(context);
    // A fixture without points is a circle about the centre of the frame. Points are in SVG
    // coordinates, so the origin of the box is taken off them below.
    if (fixture.points.empty()) {
        cairo_arc(context, cell.x + box.width * zoom / 2, cell.y + box.height * zoom / 2,
                  fixture.radius * zoom, 0, 2 * std::numbers::pi);
    }
    for (const Point& point : fixture.points) {
        cairo_line_to(context, cell.x + (point.x - box.x) * zoom,
                      cell.y + (point.y - box.y) * zoom);
    }
    cairo_close_path(context);
    setColour(context, kOutline);
    cairo_stroke(context);
}

void clearPage(cairo_t* context) {
    setColour(context, kPage);
    cairo_paint(context);
    cairo_set_font_size(context, kFontSize);
    cairo_set_line_width(context, kOutlineWidth);
}

} // namespace

Bitmap contactSheet(std::span<const Frame> frames, int pixelsPerUnit, const Sources* outlined) {
    std::vector<const Frame*> shown;
    for (const Frame& frame : frames) {
        if (!outlined || outlined->findBody(frame.name)) {
            shown.push_back(&frame);
        }
    }
    const Page page = layOut(shown, pixelsPerUnit);
    Bitmap bitmap(page.width, page.height);
    Canvas canvas(bitmap);
    clearPage(canvas.context());
    for (const Cell& cell : page.cells) {
        drawCell(canvas, cell, pixelsPerUnit);
        if (!outlined) {
            continue;
        }
        // The body exists, since frames without one were left out above.
        for (const Fixture& fixture : outlined->findBody(cell.frame->name)->fixtures) {
            drawFixture(canvas.context(), cell, fixture, pixelsPerUnit);
        }
    }
    return bitmap;
}

} // namespace bake
