#pragma once

#include <cairo.h>
#include <litehtml/litehtml.h>

#include <memory>
#include <string_view>
#include <vector>

namespace page {

/// One of the system's fonts at one size, with the lines that decorate its text.
class Font {
public:
    struct Options {
        std::string_view families; ///< As in a style sheet; only their kind counts.
        int size = 0;
        bool isBold = false;
        bool isItalic = false;
        unsigned decoration = litehtml::font_decoration_none;
    };

    explicit Font(const Options& options);

    litehtml::font_metrics metrics() const;
    int widthOf(const char* text) const;
    /// In the context's present colour.
    void draw(cairo_t* context, const char* text, const litehtml::position& box) const;

private:
    /// None for text that is not UTF-8.
    std::vector<cairo_glyph_t> glyphsOf(const char* text, double x, double baseline) const;

    double size_;
    unsigned decoration_;
    std::unique_ptr<cairo_scaled_font_t, decltype(&cairo_scaled_font_destroy)> font_;
};

} // namespace page
