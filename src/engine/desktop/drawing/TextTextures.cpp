#include "engine/desktop/drawing/TextTextures.hpp"

#include "engine/display/Text.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// How far a texture is stretched before a sharper one is made.
constexpr double kMaxStretch = 1.25;
constexpr double kMinRasterScale = 0.25;
constexpr double kMaxRasterScale = 4;
/// In pixels; it leaves room for overhanging glyphs within what every GPU can hold.
constexpr double kMaxSide = 3072;

} // namespace

void TextTextures::beginFrame(double screenPixelsPerUnit) {
    if (std::exchange(screenPixelsPerUnit_, screenPixelsPerUnit) != screenPixelsPerUnit) {
        entries_.clear();
    }
    std::erase_if(entries_, [](const auto& entry) { return !entry.second.owner.isAlive(); });
}

const TextTextures::Entry& TextTextures::get(const Text& text, double scale) {
    const double density = densityFor(text, scale);
    Entry& entry = entries_[&text];
    if (entry.revision != text.revision() || entry.pixelsPerUnit < density) {
        const auto raster = rasteriser_.rasterise(text, density);
        entry = {.texture = raster.pixels ? Texture::upload(gpu_, *raster.pixels) : Texture(),
                 .topLeft = raster.topLeft,
                 .pixelsPerUnit = density,
                 .revision = text.revision(),
                 .owner = text.lifetime().watch()};
        ++uploads_;
    }
    return entry;
}

// In powers of two, so that a text that grows or pulses is not rasterised in every frame.
double TextTextures::densityFor(const Text& text, double scale) const {
    const double rasterScale = std::clamp(std::exp2(std::ceil(std::log2(scale / kMaxStretch))),
                                          kMinRasterScale, kMaxRasterScale);
    const Size size = text.layout().size();
    const double longestSide = std::max({size.width, size.height, text.layout().lineHeight()});
    return std::min(screenPixelsPerUnit_ * rasterScale, kMaxSide / longestSide);
}

std::size_t TextTextures::bytes() const {
    std::size_t total = 0;
    for (const auto& [text, entry] : entries_) {
        total += entry.texture.bytes();
    }
    return total;
}

} // namespace engine
