#include "engine/desktop/drawing/TextRasteriser.hpp"

#include "engine/display/Text.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace engine {
namespace {

/// SDL_ttf takes whole points. At this resolution a point is an eighth of a pixel.
constexpr int kDotsPerInch = 9;
constexpr double kPointsPerPixel = 72.0 / kDotsPerInch;
/// Clear pixels all round, so that filtering fades the outermost ink instead of stretching it.
constexpr int kMargin = 1;

struct PlacedLine {
    SdlPointer<SDL_Surface> pixels; ///< `SDL_PIXELFORMAT_ARGB8888`.
    SDL_Rect area;
};

int roundToInt(double value) {
    return static_cast<int>(std::lround(value));
}

std::vector<PlacedLine> renderLines(const Text& text, TTF_Font& font, double pixelsPerUnit) {
    const TextLayout& layout = text.layout();
    const double share = leadingShare(layout.style().align);
    double baseline = layout.style().font.baseline() * layout.style().size;
    std::vector<PlacedLine> placed;
    for (const TextLayout::Line& line : layout.lines()) {
        const std::string characters = text.text().substr(line.offset, line.length);
        SdlPointer<SDL_Surface> pixels(
            TTF_RenderUTF8_Blended(&font, characters.c_str(), {0, 0, 0, SDL_ALPHA_OPAQUE}));
        if (pixels) {
            // Finer kerning can make a line a little narrower than it was measured; centre it.
            const double centre = (layout.size().width - line.width) * share + line.width / 2;
            const SDL_Rect area{roundToInt(centre * pixelsPerUnit - pixels->w / 2.0),
                                roundToInt(baseline * pixelsPerUnit) - TTF_FontAscent(&font),
                                pixels->w, pixels->h};
            placed.push_back({std::move(pixels), area});
        }
        baseline += layout.lineHeight();
    }
    return placed;
}

Uint32* rowOf(SDL_Surface& surface, int y) {
    return static_cast<Uint32*>(surface.pixels) +
           static_cast<std::ptrdiff_t>(y) * surface.pitch / Texture::kBytesPerPixel;
}

/// Lines may overlap, so the stronger ink wins.
void addInk(SDL_Surface& line, SDL_Surface& page, int left, int top) {
    constexpr int kAlphaShift = 24;
    constexpr Uint32 kInEveryChannel = 0x01010101;
    for (int y = 0; y < line.h; ++y) {
        const Uint32* const from = rowOf(line, y);
        Uint32* const to = rowOf(page, top + y) + left;
        for (int x = 0; x < line.w; ++x) {
            to[x] = std::max(to[x], (from[x] >> kAlphaShift) * kInEveryChannel);
        }
    }
}

} // namespace

TextRasteriser::Raster TextRasteriser::rasterise(const Text& text, double pixelsPerUnit) {
    const double pixelsPerEm = text.fontSize() * pixelsPerUnit;
    if (pixelsPerEm < 1) {
        return {};
    }
    const auto lines =
        renderLines(text, fontAt(text.layout().style().font, pixelsPerEm), pixelsPerUnit);
    if (lines.empty()) {
        return {};
    }
    SDL_Rect inked{};
    for (const PlacedLine& line : lines) {
        SDL_UnionRect(&inked, &line.area, &inked);
    }
    const SDL_Point corner{inked.x - kMargin, inked.y - kMargin};
    SdlPointer<SDL_Surface> page(SDL_CreateRGBSurfaceWithFormat(
        0, inked.w + 2 * kMargin, inked.h + 2 * kMargin, 0, SDL_PIXELFORMAT_RGBA32));
    ensureSdl(page != nullptr, "rasterise a text");
    for (const PlacedLine& line : lines) {
        addInk(*line.pixels, *page, line.area.x - corner.x, line.area.y - corner.y);
    }
    return {std::move(page), {static_cast<double>(corner.x), static_cast<double>(corner.y)}};
}

TTF_Font& TextRasteriser::fontAt(const Font& font, double pixelsPerEm) {
    const auto [entry, isNew] = fonts_.try_emplace(&font, font.path(), 1);
    TTF_Font* const file = entry->second.get();
    if (isNew) {
        // Glyphs keep their true advances, so a line is as wide as it was measured.
        TTF_SetFontHinting(file, TTF_HINTING_LIGHT_SUBPIXEL);
    }
    TTF_SetFontSizeDPI(file, roundToInt(pixelsPerEm * kPointsPerPixel), kDotsPerInch, kDotsPerInch);
    return *file;
}

} // namespace engine
