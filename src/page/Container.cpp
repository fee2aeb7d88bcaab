/*
 * Answers what litehtml asks while it parses and lays out a page, and passes its drawing calls on
 * to a Canvas. A font created here gets a number that later calls use to measure and draw text,
 * and addresses of images and style sheets are resolved through resources_. The drawing and
 * clipping callbacks use canvas_ unchecked, so a document may be drawn only through paint, which
 * sets the pointer for the length of the call.
 */
#include "Container.hpp"

#include "Canvas.hpp"
#include "Resources.hpp"
#include "engine/core/Ascii.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace page {
namespace {

constexpr int kDefaultFontSize = 16;
// Fonts come in two weights, so 500 is drawn as normal and 600 as bold.
constexpr int kBoldWeight = 600;
constexpr int kPixelsPerInch = 96;
constexpr int kPointsPerInch = 72;
constexpr int kBitsPerColor = 8;
/// Style sheets may import each other in a circle.
constexpr int kMaxImports = 32;

// std::toupper is undefined for negative values, which a plain char can hold for bytes outside
// ASCII.
char toUpper(char c) {
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

} // namespace

void Container::paint(litehtml::document& document, Canvas& canvas) {
    canvas_ = &canvas;
    // Rounded up, so that the area litehtml draws includes a last fraction of a unit.
    const litehtml::position whole(0, 0, static_cast<int>(std::ceil(canvas.bounds().right)),
                                   static_cast<int>(std::ceil(canvas.bounds().bottom)));
    document.draw(0, 0, 0, &whole);
    canvas_ = nullptr;
}

Container::FontId Container::create_font(const char* families, int size, int weight,
                                         litehtml::font_style style, unsigned decoration,
                                         litehtml::font_metrics* metrics) {
    *metrics = fonts_
                   .emplace_back(Font::Options{.families = families,
                                               .size = size,
                                               .isBold = weight >= kBoldWeight,
                                               .isItalic = style == litehtml::fontStyleItalic,
                                               .decoration = decoration})
                   .metrics();
    // Taken after the font was added, so the first is 1 and 0 can stand for no font. Fonts are
    // never removed, which keeps earlier numbers valid.
    return fonts_.size();
}

int Container::text_width(const char* text, FontId font) {
    // Font 0 measures nothing; at() throws for a number that was never given out.
    return font == 0 ? 0 : fonts_.at(font - 1).widthOf(text);
}

int Container::pt_to_px(int points) const {
    // 12 points make 16 pixels, and 10 points make 13.33, rounded to 13. The factor 1.0 keeps the
    // division from dropping the fraction.
    return static_cast<int>(std::lround(1.0 * points * kPixelsPerInch / kPointsPerInch));
}

int Container::get_default_font_size() const {
    return kDefaultFontSize;
}

const char* Container::get_default_font_name() const {
    return "sans-serif";
}

void Container::transform_text(std::string& text, litehtml::text_transform transform) {
    if (transform == litehtml::text_transform_lowercase) {
        text = engine::ascii::toLower(text);
    } else if (transform == litehtml::text_transform_uppercase) {
        std::ranges::transform(text, text.begin(), toUpper);
    } else if (transform == litehtml::text_transform_capitalize && !text.empty()) {
        // Capitalizing changes just the first byte of the text it is given.
        text.front() = toUpper(text.front());
    }
}

void Container::set_base_url(const char* url) {
    resources_.setBase(url != nullptr ? url : "");
}

void Container::import_css(std::string& text, const std::string& url, std::string& base) {
    // The count runs over the container's whole life, not per style sheet. From the 33rd import
    // on, text and base stay as they came, which ends a circle of imports.
    if (++importCount_ <= kMaxImports) {
        const engine::Url address = resources_.resolve(url, base);
        text = resources_.content(address).value_or("");
        // Imports inside the loaded sheet are relative to that sheet, so its own address becomes
        // the base. This must follow the resolving above, which needs the old one.
        base = address.text();
    }
}

void Container::load_image(const char* url, const char* base, bool /*onlyRedraws*/) {
    imageAt(url, base);
}

// One image pixel counts as one page unit, and an image that cannot be had measures 0 by 0.
void Container::get_image_size(const char* url, const char* base, litehtml::size& size) {
    cairo_surface_t* image = imageAt(url, base);
    size.width = image != nullptr ? cairo_image_surface_get_width(image) : 0;
    size.height = image != nullptr ? cairo_image_surface_get_height(image) : 0;
}

void Container::get_client_rect(litehtml::position& client) const {
    client = {0, 0, static_cast<int>(window_.width), static_cast<int>(window_.height)};
}

void Container::get_media_features(litehtml::media_features& media) const {
    // The window is reported as the entire device, so width and device-width queries in a style
    // sheet give the same answer.
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = static_cast<int>(window_.width);
    media.height = media.device_height = static_cast<int>(window_.height);
    media.color = kBitsPerColor;
    media.resolution = kPixelsPerInch;
}

void Container::draw_text(Device, const char* text, FontId font, litehtml::web_color color,
                          const litehtml::position& box) {
    if (font != 0) {
        canvas_->drawText(text, fonts_.at(font - 1), color, box);
    }
}

void Container::draw_list_marker(Device, const litehtml::list_marker& marker) {
    canvas_->drawBullet(marker);
}

void Container::draw_background(Device, const litehtml::background_paint& background) {
    // Without a background image the address is empty, imageAt returns null and the canvas paints
    // just the colour.
    canvas_->drawBackground(background,
                            imageAt(background.image.c_str(), background.baseurl.c_str()));
}

void Container::draw_borders(Device, const litehtml::borders& borders,
                             const litehtml::position& box, bool /*isRoot*/) {
    canvas_->drawBorders(borders, boundsOf(box));
}

void Container::set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii,
                         bool clipsX, bool clipsY) {
    // An axis that is not clipped takes the page's extent. Clipping a box from 10 to 50 in x
    // alone, on a page 800 high, gives 10 to 50 across and 0 to 800 down. A clip is pushed even if
    // neither axis is limited, since del_clip pops one regardless.
    const engine::Bounds across = clipsX ? boundsOf(box) : canvas_->bounds();
    const engine::Bounds down = clipsY ? boundsOf(box) : canvas_->bounds();
    canvas_->pushClip({across.left, down.top, across.right, down.bottom}, radii);
}

void Container::del_clip() {
    canvas_->popClip();
}

// The surface is lent: callers here use it at once and do not destroy it.
cairo_surface_t* Container::imageAt(const char* url, const char* base) {
    if (url == nullptr || *url == '\0') {
        return nullptr;
    }
    return resources_.image(resources_.resolve(url, base != nullptr ? base : ""));
}

} // namespace page
