#include "engine/display/BitmapText.hpp"

#include "engine/display/Image.hpp"
#include "engine/display/Utf8.hpp"

#include <algorithm>
#include <sstream>
#include <utility>
#include <vector>

namespace engine {

BitmapText::BitmapText(Display& display, std::string text, Options options)
    : Group(display), options_(std::move(options)), font_(display, options_.font),
      text_(std::move(text)) {
    setPosition(options_.position);
    build();
}

void BitmapText::setText(std::string text) {
    if (text != text_) {
        text_ = std::move(text);
        removeChildren();
        build();
    }
}

template <class Place>
double BitmapText::walk(std::string_view line, Place place) const {
    double pen = 0;
    char32_t previous = 0;
    for (std::size_t offset = 0; offset < line.size();) {
        const char32_t character = nextCharacter(line, offset);
        const BitmapFont::Glyph* glyph = font_.glyph(character);
        const bool isOwnSpace = character == ' ' && options_.spaceWidth;
        if (!glyph && !isOwnSpace) {
            continue;
        }
        if (previous != 0) {
            pen += options_.charSpacing + font_.kerning(previous, character);
        }
        if (character != ' ') {
            place(*glyph, pen);
        }
        pen += isOwnSpace ? *options_.spaceWidth : glyph->advance;
        previous = character;
    }
    return pen;
}

void BitmapText::build() {
    std::vector<std::pair<std::string, double>> lines;
    double widest = 0;
    std::istringstream input(text_);
    for (std::string line; std::getline(input, line);) {
        const double width = walk(line, [](const BitmapFont::Glyph&, double) {});
        widest = std::max(widest, width);
        lines.emplace_back(line, width);
    }
    double top = -font_.lineHeight() * static_cast<double>(lines.size()) / 2;
    for (const auto& [line, width] : lines) {
        const double left = (widest - width) * leadingShare(options_.align) - widest / 2;
        walk(line, [&](const BitmapFont::Glyph& glyph, double pen) {
            add<Image>(font_.sheetOf(glyph), glyph.frame, glyph.box.size())
                .setPosition(Vec2{left + pen, top} + glyph.box.center());
        });
        top += font_.lineHeight();
    }
}

} // namespace engine
