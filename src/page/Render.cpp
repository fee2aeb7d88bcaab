/*
 * Turns the HTML of a page into a picture with its links, named positions and missing resources.
 * The source is checked against limits first, then litehtml lays it out, a Canvas paints it and
 * collectLinks reads the finished layout. The steps depend on each other: the layout fixes the
 * page's size, the size fixes the density of the canvas, and the strips exist once painting is
 * done. A page beyond the limits is refused with a message through engine::ensure.
 */
#include "Render.hpp"

#include "Canvas.hpp"
#include "Container.hpp"
#include "DefaultStyle.hpp"
#include "Links.hpp"
#include "Resources.hpp"
#include "engine/core/Error.hpp"
#include "engine/display/Picture.hpp"

#include <gumbo.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace page {
namespace {

constexpr int kMaxDepth = 100;
constexpr int kMaxElements = 5000;
// An element has at most an opening and a closing tag, hence twice the number of elements.
constexpr int kMaxTags = 2 * kMaxElements;
constexpr int kMaxHeight = 12000;
/// What lies further to the right is cut off.
constexpr int kMaxWidth = 1024;
/// A long page is painted less finely than the screen could show it.
constexpr double kMaxPixels = 10e6;

// Counts an element together with its descendants; text and comments count 0. Checking the depth
// on the way down also bounds this function's own recursion.
int countElements(const GumboNode& node, int depth) {
    if (node.type != GUMBO_NODE_ELEMENT && node.type != GUMBO_NODE_TEMPLATE) {
        return 0;
    }
    engine::ensure(depth <= kMaxDepth, "the page is nested too deeply");
    const GumboVector& children = node.v.element.children;
    int count = 1;
    for (unsigned i = 0; i < children.length; ++i) {
        count += countElements(*static_cast<const GumboNode*>(children.data[i]), depth + 1);
    }
    return count;
}

void refuseIfTooComplex(const std::string& html) {
    // Parsing alone takes time that grows with the square of the depth.
    engine::ensure(std::ranges::count(html, '<') <= kMaxTags, "the page is too large");
    GumboOptions options = kGumboDefaultOptions;
    // The parser's error reports are not read, so none are collected.
    options.max_errors = 0;
    // The deleter holds a pointer to the options, which are declared before the parsed tree and so
    // outlive it.
    const auto destroy = std::bind_front(gumbo_destroy_output, &options);
    const std::unique_ptr<GumboOutput, decltype(destroy)> parsed(
        gumbo_parse_with_options(&options, html.data(), html.size()), destroy);
    engine::ensure(countElements(*parsed->root, 1) <= kMaxElements, "the page is too large");
}

/// litehtml takes an image's `max-height` in percent from its parent even when that is a link,
/// which has no height. Banners count on the block around it.
void resolveImageHeights(litehtml::element& root) {
    for (const litehtml::element::ptr& image : root.select_all("a > img")) {
        litehtml::css_length most;
        most.fromString(image->get_style_property("max-height", false, "none"), "none");
        litehtml::element::ptr block = image->parent();
        // Climbs past the link, and past inline elements around it, to the nearest block.
        while (block && block->get_display() == litehtml::display_inline) {
            block = block->parent();
        }
        int height = 0;
        // Only a percentage of a block with a set height can be worked out before the layout: 50%
        // of 200 becomes 100px. Other images keep their style.
        if (!most.is_predefined() && most.units() == litehtml::css_units_percentage && block &&
            block->get_predefined_height(height)) {
            image->add_style("max-height:" + std::to_string(most.calc_percent(height)) + "px", "");
            // The styles were already parsed when the document was created, so the added one has
            // no effect until they are parsed again.
            image->parse_styles();
        }
    }
}

engine::Size sizeOf(const litehtml::document& document, engine::Size window) {
    engine::ensure(document.height() <= kMaxHeight, "the page is too long");
    // The page is never smaller than the window. In a window 800 wide, content of 1500 is cut to
    // 1024; a window of 1280 keeps its 1280.
    return {std::max<double>(window.width, std::min(document.width(), kMaxWidth)),
            std::max<double>(window.height, document.height())};
}

double finestDensity(engine::Size page) {
    // Pixels grow with the square of the density, hence the root: a page of 1000 by 10000 units
    // gets density 1. The second limit bounds the width in pixels, with one to spare because the
    // canvas rounds its width up.
    return std::min(std::sqrt(kMaxPixels / (page.width * page.height)),
                    (engine::Picture::kMaxForeignSide - 1) / page.width);
}

std::string withoutByteOrderMark(const std::string& html) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    return html.substr(html.starts_with(kMark) ? kMark.size() : 0);
}

} // namespace

engine::PagePicture render(const engine::PageSource& source) {
    const std::string html = withoutByteOrderMark(source.html);
    refuseIfTooComplex(html);

    Resources resources(source);
    Container container(resources, source.window);
    litehtml::context context;
    context.load_master_stylesheet(kDefaultStyle);
    // The document uses the container and its resources until it is destroyed, so it is declared
    // after them.
    const auto document = litehtml::document::createFromUTF8(html.c_str(), &container, &context);
    // Must come before the layout, which uses the heights set here.
    resolveImageHeights(*document->root());
    document->render(static_cast<int>(source.window.width));

    engine::PagePicture picture{.size = sizeOf(*document, source.window)};
    // The screen's own density is used unless the page is too big for it.
    Canvas canvas(picture.size, std::min(source.pixelsPerUnit, finestDensity(picture.size)));
    container.paint(*document, canvas);
    picture.strips = canvas.strips();
    picture.stripSize = canvas.stripSize();
    collectLinks(*document->root(), resources, picture);
    // Asked last, when layout and painting have requested what they need.
    picture.missing = resources.missing();
    return picture;
}

} // namespace page
