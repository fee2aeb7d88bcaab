/*
 * Breaks a text at blanks into lines of limited length and adds one text object for each, stacked
 * downwards. The lines are also joined into the string that `text()` returns.
 */
#include "zellibrary/ui/text/Paragraph.hpp"

#include "engine/core/Error.hpp"
#include "zellibrary/core/Strings.hpp"

#include <vector>

namespace zel {
namespace {

std::vector<std::string> breakIntoLines(std::string_view text, std::size_t lineLength) {
    std::vector<std::string> lines(1);
    for (const std::string& word : stringSplit(text, " ")) {
        if (word == "\n") {
            lines.emplace_back();
        } else if (lineLength < lines.back().size() + word.size()) {
            lines.push_back(word + ' ');
        } else {
            lines.back() += word + ' ';
        }
    }
    return lines;
}

// Every line is placed at x = 0, so the anchor alone decides which side lines up.
engine::ReferencePoint anchorFor(engine::TextAlign align) {
    switch (align) {
    case engine::TextAlign::Left: return engine::ReferencePoint::CenterLeft;
    case engine::TextAlign::Right: return engine::ReferencePoint::CenterRight;
    default: return engine::ReferencePoint::Center;
    }
}

} // namespace

Paragraph::Paragraph(engine::Display& display, std::string_view text, std::size_t lineLength,
                     const Options& options)
    : Group(display) {
    engine::ensure(options.size > 0, "a paragraph needs a font size");
    const engine::TextOptions style{.font = options.font,
                                    .size = options.size,
                                    .color = {options.color.r, options.color.g, options.color.b}};
    for (const std::string& line : breakIntoLines(text, lineLength)) {
        auto& shown = add<engine::Text>(line, style);
        shown.setReferencePoint(anchorFor(options.align));
        // The line just added is already among the children, so the first factor is 1: size 20 and
        // line height 1.5 put the lines at 30, 60 and 90.
        shown.setPosition({0, options.size * options.lineHeight * numChildren()});
        text_ += line;
    }
}

} // namespace zel
