/*
 * Measures text in ems, so that one measurement serves different font sizes. `Font` opens its file
 * at a single large pixel size, divides the results by that size and remembers the advance of each
 * character pair; `width` sums these advances along a line. `FontLibrary` turns names into files
 * and keeps one `Font` per file, so names that share a file share its measurements.
 */
#include "engine/display/Font.hpp"

#include "engine/core/Ascii.hpp"
#include "engine/core/Files.hpp"
#include "engine/display/FontFile.hpp"
#include "engine/display/Utf8.hpp"

#include <cstddef>
#include <utility>

namespace engine {
namespace {

/// SDL_ttf measures in whole pixels; at this size they are fine enough to scale to any other.
constexpr int kMeasuringSize = 2048;
constexpr std::size_t kMaxRememberedPairs = 16384;

constexpr std::string_view kSystemFontFile = "fonts/LiberationSans-Regular.ttf";
constexpr std::string_view kSystemFontBoldFile = "fonts/LiberationSans-Bold.ttf";

double toEms(int pixels) {
    return static_cast<double>(pixels) / kMeasuringSize;
}

double capitalHeight(TTF_Font* font) {
    int top = 0;
    TTF_GlyphMetrics32(font, 'H', nullptr, nullptr, nullptr, &top, nullptr);
    return toEms(top);
}

} // namespace

Font::Font(std::filesystem::path path)
    : path_(std::move(path)), file_(std::make_unique<FontFile>(path_, kMeasuringSize)) {
    TTF_SetFontHinting(file_->get(), TTF_HINTING_NONE);
    lineHeight_ = toEms(TTF_FontLineSkip(file_->get()));
    // Centres capitals in the line: with line height 1.2 and capitals 0.7 the baseline is 0.95,
    // leaving 0.25 above and below them.
    baseline_ = (lineHeight_ + capitalHeight(file_->get())) / 2;
}

Font::~Font() = default;

double Font::advance(char32_t previous, char32_t character) const {
    if (advances_.size() >= kMaxRememberedPairs) {
        // Bounds the memory by starting over; dropped pairs are measured again when next needed.
        advances_.clear();
    }
    // The key holds `previous` in the upper 32 bits and `character` in the lower, so AV and VA are
    // separate entries.
    const auto [known, isNew] = advances_.try_emplace(std::uint64_t{previous} << 32 | character);
    if (isNew) {
        int pixels = 0;
        TTF_GlyphMetrics32(file_->get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        // Kerning belongs to the pair: 1024 pixels with a kerning of -64 make 960, or 0.46875 em.
        pixels += TTF_GetFontKerningSizeGlyphs32(file_->get(), previous, character);
        known->second = toEms(pixels);
    }
    return known->second;
}

double Font::width(std::string_view text) const {
    double width = 0;
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < text.size();) {
        const char32_t character = nextCharacter(text, offset);
        width += advance(std::exchange(previous, character), character);
    }
    return width;
}

FontLibrary::FontLibrary(const Files& files, FileNames fileNames)
    : files_(files), fileNames_(std::move(fileNames)) {}

const Font& FontLibrary::get(std::string_view name) {
    const std::string_view file = fileOf(name);
    if (const auto open = byFile_.find(file); open != byFile_.end()) {
        return open->second;
    }
    // Map nodes do not move, so references handed out earlier stay valid as further fonts open.
    return byFile_.try_emplace(std::string(file), files_.path(file, Directory::Resources))
        .first->second;
}

std::string_view FontLibrary::fileOf(std::string_view name) const {
    if (const auto configured = fileNames_.find(name); configured != fileNames_.end()) {
        return configured->second;
    }
    return ascii::toLower(name).ends_with("bold") ? kSystemFontBoldFile : kSystemFontFile;
}

} // namespace engine
