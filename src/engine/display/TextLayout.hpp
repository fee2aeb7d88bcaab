#pragma once

#include "engine/core/Geometry.hpp"

#include <cstddef>
#include <span>
#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextAlign { Left, Center, Right };

/// The share of the spare room that lies before an aligned line.
constexpr double leadingShare(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Center ? 0.5 : 1;
}

/// Breaks a text into lines: at line feeds and, in a box, after the last word that fits. A word
/// that is wider than the box is broken where it reaches the edge.
class TextLayout {
public:
    struct Style {
        const Font& font;
        double size = 0;
        Size box; ///< A side of 0 follows the text.
        TextAlign align = TextAlign::Left;
    };

    /// A range of the text's bytes.
    struct Line {
        std::size_t offset = 0;
        std::size_t length = 0;
        double width = 0;
    };

    explicit TextLayout(const Style& style) : style_(style) {}

    void layOut(std::string_view text);

    const Style& style() const { return style_; }
    std::span<const Line> lines() const { return lines_; }
    double lineHeight() const;
    /// From the origin, which is the top-left corner.
    Size size() const { return size_; }

private:
    void addParagraph(std::string_view text, std::size_t offset);
    Line fittingLine(std::string_view text, std::size_t offset) const;
    bool isFull() const;

    Style style_;
    std::vector<Line> lines_;
    Size size_;
};

} // namespace engine
