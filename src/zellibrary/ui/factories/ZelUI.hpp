#pragma once

#include "engine/display/Image.hpp"
#include "zellibrary/ui/buttons/Button.hpp"
#include "zellibrary/ui/text/BitmapLabel.hpp"
#include "zellibrary/ui/text/Label.hpp"
#include "zellibrary/ui/text/Paragraph.hpp"

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

/// The factories of the library's plain buttons and texts, and the fonts that a game has named.
/// Whoever has a `UiContext` may also add these widgets to a group directly.
class ZelUI {
public:
    explicit ZelUI(UiContext& ui) : ui_(ui) {}

    Button& newButton(engine::Group& parent, Button::Options options) const;
    Label& newLabel(engine::Group& parent, const Label::Options& options) const;
    Paragraph& newParagraph(engine::Group& parent, std::string_view text, std::size_t lineLength,
                            const Paragraph::Options& options) const;
    Paragraph& newParagraph(engine::Group& parent, std::string_view text, std::size_t lineLength,
                            double size) const;
    engine::BitmapText& createBitmapText(engine::Group& parent,
                                         const BitmapTextOptions& options) const;

    /// A full-screen picture, centred. Android takes "name_960x540.png" for "name.png" and an iPad
    /// "name_1024x768.png"; only other devices take the file itself, at `size`.
    engine::Image& newImageAllRect(engine::Group& parent, std::string_view file,
                                   engine::Size size) const;

    void registerGlobalFont(std::string font, const std::string& name);
    std::optional<std::string> globalFont(std::string_view name) const;

private:
    UiContext& ui_;
    std::map<std::string, std::string, std::less<>> globalFonts_;
};

} // namespace zel
