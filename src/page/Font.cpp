/*
 * Opens a system font through cairo, then measures and draws text with it. Measuring and drawing
 * both take their glyphs from glyphsOf, so the widths litehtml uses for the layout match what is
 * painted later. Sizes are in page units, and the finer pixel density comes from the context that
 * draws. Nothing changes after construction, so the methods can be called in whatever order suits.
 */
#include "Font.hpp"

#include "engine/core/Ascii.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace page {
namespace {

constexpr int kLargestSize = 400;
// In ems.
constexpr double kXHeight = 0.52;
// At size 20 a line is 1.3 units thick, and an underline starts 2 units below the baseline.
constexpr double kLineThickness = 0.065;
constexpr double kUnderlineDrop = 0.1;

// Looks for hints anywhere in the list, not just in its first name, and ignores case. "Menlo,
// monospace" gives the monospaced font.
const char* systemFamily(std::string_view families) {
    const std::string names = engine::ascii::toLower(families);
    const auto has = [&](const char* name) { return names.find(name) != std::string::npos; };
    if (has("mono") || has("courier")) {
        return "Liberation Mono";
    }
    // "sans-serif" contains "serif", so "sans" has to be ruled out first. It wins over a serif
    // name as well: "Georgia, sans-serif" ends up as Liberation Sans.
    const bool isSerif = !has("sans") && (has("serif") || has("times") || has("georgia"));
    return isSerif ? "Liberation Serif" : "Liberation Sans";
}

// The caller owns the result. The face and the settings can be released on return, because the
// scaled font keeps what it needs of them.
cairo_scaled_font_t* openFont(const Font::Options& options, double size) {
    const std::unique_ptr<cairo_font_face_t, decltype(&cairo_font_face_destroy)> face(
        cairo_toy_font_face_create(
            systemFamily(options.families),
            options.isItalic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
            options.isBold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL),
        cairo_font_face_destroy);
    const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> settings(
        cairo_font_options_create(), cairo_font_options_destroy);
    // Unhinted, a word is equally wide at every pixel density.
    cairo_font_options_set_hint_metrics(settings.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(settings.get(), CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(settings.get(), CAIRO_ANTIALIAS_GRAY);
    // The size sits in the font matrix and the device matrix stays the identity, so extents come
    // back in page units.
    const cairo_matrix_t scale{.xx = size, .yy = size};
    const cairo_matrix_t identity{.xx = 1, .yy = 1};
    return cairo_scaled_font_create(face.get(), &scale, &identity, settings.get());
}

int rounded(double value) {
    return static_cast<int>(std::lround(value));
}

} // namespace

// size_ is declared before font_, so openFont already sees the limited size: 0 becomes 1 and 1000
// becomes 400. At size 0 the font matrix could not be inverted and cairo would fail to make the
// font.
Font::Font(const Options& options)
    : size_(std::clamp(options.size, 1, kLargestSize)), decoration_(options.decoration),
      font_(openFont(options, size_), cairo_scaled_font_destroy) {}

litehtml::font_metrics Font::metrics() const {
    cairo_font_extents_t extents{};
    cairo_scaled_font_extents(font_.get(), &extents);
    litehtml::font_metrics metrics;
    metrics.ascent = rounded(extents.ascent);
    metrics.height = rounded(extents.height);
    // Found by subtraction, so that ascent and descent add up to the height after rounding. An
    // ascent of 14.4 and a height of 18.4 give 14, 18 and 4.
    metrics.descent = metrics.height - metrics.ascent;
    metrics.x_height = rounded(size_ * kXHeight);
    // Decorated text needs its spaces drawn too, or the line would break between words.
    metrics.draw_spaces = decoration_ != litehtml::font_decoration_none;
    return metrics;
}

int Font::widthOf(const char* text) const {
    const std::vector<cairo_glyph_t> glyphs = glyphsOf(text, 0, 0);
    cairo_text_extents_t extents{};
    cairo_scaled_font_glyph_extents(font_.get(), glyphs.data(), static_cast<int>(glyphs.size()),
                                    &extents);
    // The advance includes spaces at the end of the text, which the width of the visible ink would
    // leave out.
    return rounded(extents.x_advance);
}

void Font::draw(cairo_t* context, const char* text, const litehtml::position& box) const {
    // The descent is measured up from the bottom of the box: with y 100, height 18 and descent 4
    // the baseline lies at 114.
    const double baseline = static_cast<double>(box.y) + box.height - metrics().descent;
    const std::vector<cairo_glyph_t> glyphs = glyphsOf(text, box.x, baseline);
    cairo_set_scaled_font(context, font_.get());
    cairo_show_glyphs(context, glyphs.data(), static_cast<int>(glyphs.size()));

    // A positive drop lies below the baseline. Underline and line-through are separate bits, so a
    // text can have both; the latter sits half the x-height up, 5.2 units at size 20.
    const auto decorate = [&](unsigned kind, double drop) {
        if ((decoration_ & kind) != 0) {
            cairo_rectangle(context, box.x, baseline + drop * size_, box.width,
                            kLineThickness * size_);
            cairo_fill(context);
        }
    };
    decorate(litehtml::font_decoration_underline, kUnderlineDrop);
    decorate(litehtml::font_decoration_linethrough, -kXHeight / 2);
}

std::vector<cairo_glyph_t> Font::glyphsOf(const char* text, double x, double baseline) const {
    cairo_glyph_t* first = nullptr;
    int count = 0;
    // A length of -1 makes cairo read up to the terminating zero. If it fails, it leaves a null
    // pointer and a count of 0, which become an empty vector.
    cairo_scaled_font_text_to_glyphs(font_.get(), x, baseline, text, -1, &first, &count, nullptr,
                                     nullptr, nullptr);
    // Cairo allocates the glyphs; they are freed after the return value has been copied from them.
    const std::unique_ptr<cairo_glyph_t, decltype(&cairo_glyph_free)> owner(first,
                                                                            cairo_glyph_free);
    return {first, first + count};
}

} // namespace page
