#pragma once

#include "engine/display/Font.hpp"
#include "engine/display/Shape.hpp"
#include "engine/display/TextLayout.hpp"

#include <cstdint>
#include <string>

namespace engine {

struct TextOptions {
    /// A font of the display configuration. Any other name gives the system font, bold when the
    /// name ends in "bold" in either case.
    std::string font{kSystemFont};
    double size = 16; ///< The height of the em, in content units.
    Color color = kWhite;
    Vec2 topLeft;
    /// With a width, lines wrap in a box that wide; with a height as well, the box has that height
    /// and lines that begin below it are left out.
    Size box;
    TextAlign align = TextAlign::Left;
};

/// UTF-8 text. It is rasterised for the screen's density when it is drawn, and only after a change.
class Text : public Shape {
public:
    Text(Display& display, std::string text, const TextOptions& options = {});

    const std::string& text() const { return text_; }
    /// The text grows or shrinks about its centre. Setting the same text again costs nothing.
    virtual void setText(std::string text);

    const std::string& font() const { return fontName_; }
    double fontSize() const { return layout_.style().size; }

    const TextLayout& layout() const { return layout_; }
    /// Changes whenever the text does.
    std::uint64_t revision() const { return revision_; }

private:
    void draw(DrawList& list, const Placement& placement) const final;
    void layOut();

    std::string text_;
    std::string fontName_;
    TextLayout layout_;
    std::uint64_t revision_ = 0;
};

} // namespace engine
