/*
 * Adds a bitmap text that is built oversized for a high-resolution screen and scaled back down,
 * with its letter and space widths taken from the font's entry or, failing that, from the options.
 */
#include "zellibrary/ui/text/BitmapLabel.hpp"

#include "engine/display/BitmapText.hpp"
#include "engine/display/Display.hpp"
#include "zellibrary/ui/text/TextEffects.hpp"

namespace zel {

engine::BitmapText& addBitmapText(engine::Group& parent, const BitmapFonts& fonts,
                                  const BitmapTextOptions& options) {
    const auto entry = fonts.find(options.fontName);
    const BitmapFontSpacing& spacing = entry == fonts.end() ? options.spacing : entry->second;
    const double enlargement = textEnlargementOn(parent.display().screen());
    const bool isDoubled = enlargement > 1;
    auto& text = parent.add<engine::BitmapText>(
        options.text, engine::BitmapText::Options{
                          .font = options.fontName,
                          .position = {options.x, options.y},
                          .charSpacing = isDoubled ? spacing.charSpacing2x : spacing.charSpacing,
                          .spaceWidth = isDoubled ? spacing.spaceWidth2x : spacing.spaceWidth,
                      });
    // With an enlargement of 2 the scale is 0.5, which also halves the 2x spacings chosen above;
    // both must follow the same factor.
    text.setScale(1 / enlargement);
    return text;
}

} // namespace zel
