/*
 * Adds widgets to the group that the caller passes, supplying the shared context or its fonts
 * where a widget needs them, and keeps a table of fonts by name. The full-screen picture is the
 * one case that depends on the platform.
 */
#include "zellibrary/ui/factories/ZelUI.hpp"

#include "zellibrary/ui/UiContext.hpp"

#include <utility>

namespace zel {
namespace {

/// A picture drawn for one kind of screen, pixel for pixel.
struct DeviceVariant {
    std::string_view suffix;
    double scale;
};

// 540 pixels become 320 units, so a 960x540 picture is shown about 569 by 320.
constexpr DeviceVariant kAndroidVariant{"_960x540", 320.0 / 540};
// By the same sum, 1024x768 becomes 480 by 360.
constexpr DeviceVariant kIpadVariant{"_1024x768", 480.0 / 1024};

engine::Image& addVariant(engine::Group& parent, std::string_view file, DeviceVariant variant) {
    std::string name;
    // The suffix goes before every dot, so "name.png" becomes "name_960x540.png". The path should
    // hold just one dot, that of the extension; without a dot the name stays unchanged.
    for (const char character : file) {
        if (character == '.') {
            name += variant.suffix;
        }
        name += character;
    }
    auto& image = parent.add<engine::Image>(name);
    image.setScale(variant.scale);
    return image;
}

} // namespace

Button& ZelUI::newButton(engine::Group& parent, Button::Options options) const {
    return parent.add<Button>(ui_, std::move(options));
}

Label& ZelUI::newLabel(engine::Group& parent, const Label::Options& options) const {
    return parent.add<Label>(options);
}

Paragraph& ZelUI::newParagraph(engine::Group& parent, std::string_view text, std::size_t lineLength,
                               const Paragraph::Options& options) const {
    return parent.add<Paragraph>(text, lineLength, options);
}

// Everything but the size keeps the defaults of `Paragraph::Options`.
Paragraph& ZelUI::newParagraph(engine::Group& parent, std::string_view text, std::size_t lineLength,
                               double size) const {
    return newParagraph(parent, text, lineLength, {.size = size});
}

engine::BitmapText& ZelUI::createBitmapText(engine::Group& parent,
                                            const BitmapTextOptions& options) const {
    return addBitmapText(parent, ui_.bitmapFonts, options);
}

engine::Image& ZelUI::newImageAllRect(engine::Group& parent, std::string_view file,
                                      engine::Size size) const {
    // On the first two branches `size` is not used: the variant's own pixels and scale decide how
    // large it appears.
    engine::Image& image = ui_.platform.android ? addVariant(parent, file, kAndroidVariant)
                           : ui_.platform.iPad  ? addVariant(parent, file, kIpadVariant)
                                                : parent.add<engine::Image>(file, size);
    image.setPosition(ui_.screen.center());
    return image;
}

// A name registered twice keeps the later font.
void ZelUI::registerGlobalFont(std::string font, const std::string& name) {
    globalFonts_[name] = std::move(font);
}

// Returns a copy, which stays valid if the name is registered again.
std::optional<std::string> ZelUI::globalFont(std::string_view name) const {
    const auto found = globalFonts_.find(name);
    return found == globalFonts_.end() ? std::nullopt : std::optional(found->second);
}

} // namespace zel
