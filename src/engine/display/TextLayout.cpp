/*
 * Splits a text into lines that are byte ranges of it, without copying characters. layOut() cuts
 * the text at line feeds, addParagraph() wraps each piece by asking fittingLine() for one line
 * after another, and isFull() stops both loops once a box of fixed height is used up.
 */
#include "engine/display/TextLayout.hpp"

#include "engine/display/Font.hpp"
#include "engine/display/Utf8.hpp"

#include <algorithm>
#include <optional>
#include <utility>

namespace engine {
namespace {

/// Lets a text fit a box that was made to its own measure.
constexpr double kRoundingSlack = 1e-6;

} // namespace

double TextLayout::lineHeight() const {
    return style_.font.lineHeight() * style_.size;
}

void TextLayout::layOut(std::string_view text) {
    lines_.clear();
    // The end itself counts as a start, so an empty text has one line and a closing line feed adds
    // an empty one.
    for (std::size_t offset = 0; offset <= text.size() && !isFull();) {
        const std::size_t end = std::min(text.find('\n', offset), text.size());
        const std::string_view upToEnd = text.substr(0, end);
        const bool endsInReturn = upToEnd.ends_with('\r');
        // The piece is cut only at its end, so offsets still count from the start of the whole
        // text.
        addParagraph(endsInReturn ? text.substr(0, end - 1) : upToEnd, offset);
        offset = end + 1;
    }
    const Size box = style_.box;
    // There is at least one line to compare: with none, isFull() cannot hold for a height above 0.
    size_.width = box.width > 0 ? box.width : std::ranges::max(lines_, {}, &Line::width).width;
    size_.height = box.width > 0 && box.height > 0
                       ? box.height
                       : lineHeight() * static_cast<double>(lines_.size());
}

bool TextLayout::isFull() const {
    return style_.box.width > 0 && style_.box.height > 0 &&
           lineHeight() * static_cast<double>(lines_.size()) >= style_.box.height;
}

void TextLayout::addParagraph(std::string_view text, std::size_t offset) {
    do {
        const Line line = lines_.emplace_back(fittingLine(text, offset));
        // Spaces at a break belong to neither line. If only spaces are left, the search gives
        // npos, which ends the loop.
        offset = text.find_first_not_of(' ', line.offset + line.length);
    } while (offset < text.size() && !isFull());
}

TextLayout::Line TextLayout::fittingLine(std::string_view text, std::size_t offset) const {
    Line line{.offset = offset};
    std::optional<Line> wholeWords;
    char32_t previous = 0;
    for (std::size_t next = offset; next < text.size();) {
        const char32_t character = nextCharacter(text, next);
        // Noted before the width test, so a space that itself overflows still ends the line after
        // the word. With room for 4 equal characters, "ab cd" breaks into "ab" and "cd".
        if (character == ' ' && previous != ' ' && line.length > 0) {
            wholeWords = line;
        }
        const double advance = style_.font.advance(std::exchange(previous, character), character);
        const double width = line.width + advance * style_.size;
        // The first character is taken however narrow the box is; otherwise addParagraph() would
        // never get on.
        if (style_.box.width > 0 && width > style_.box.width + kRoundingSlack && line.length > 0) {
            return wholeWords.value_or(line);
        }
        line = {offset, next - offset, width};
    }
    return line;
}

} // namespace engine
