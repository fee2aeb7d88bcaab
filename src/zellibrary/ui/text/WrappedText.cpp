/*
 * Wraps a text to a width and shows its lines as separate texts over one background band. The text
 * is split into paragraphs at line breaks, each paragraph is filled word by word while the
 * measured line still fits, and the rows are then spread evenly about the group's origin.
 */
#include "zellibrary/ui/text/WrappedText.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Text.hpp"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace zel {
namespace {

constexpr std::string_view kLineBreaks = "\r\n";
constexpr std::string_view kSeparators = " \t\v\f-";
/// Both in font sizes.
constexpr double kRowPitch = 1.3;
constexpr double kBandHeight = 2;

using Lines = std::vector<std::string>;
using Fits = std::function<bool(std::string_view line)>;

/// Cuts the first `count` characters, or all that there are, off `text`.
std::string_view take(std::string_view& text, std::size_t count) {
    // A search that finds nothing passes `npos`, which `substr` cuts to what is left, so the last
    // word or paragraph needs no case of its own.
    const std::string_view front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

void wrapParagraph(std::string_view paragraph, const Fits& fits, Lines& lines) {
    std::string line;
    // Separators at the start of a paragraph are dropped, dashes included: "- one" begins with
    // "one".
    take(paragraph, paragraph.find_first_not_of(kSeparators));
    while (!paragraph.empty()) {
        const std::string word(take(paragraph, paragraph.find_first_of(kSeparators)));
        const std::string separators(take(paragraph, paragraph.find_first_not_of(kSeparators)));
        const std::string piece = word + separators;
        // The separators after the word are measured too, so a word can move to the next line for
        // its trailing blank or dash alone.
        if (fits(line + piece)) {
            line += piece;
        } else if (fits(word)) {
            // Only the word has to fit here; the separators behind it may reach past the width.
            lines.push_back(std::exchange(line, piece));
        } else {
            lines.push_back(std::exchange(line, {}));
            lines.push_back(word);
        }
    }
    lines.push_back(std::move(line));
}

Lines wrap(std::string_view text, const Fits& fits) {
    Lines lines;
    // Each round removes one break character. "\r\n" therefore leaves an empty paragraph between
    // its two characters, which is skipped.
    for (; !text.empty(); take(text, 1)) {
        if (const auto paragraph = take(text, text.find_first_of(kLineBreaks));
            !paragraph.empty()) {
            wrapParagraph(paragraph, fits, lines);
        }
    }
    return lines;
}

} // namespace

engine::Group& autoWrappedText(engine::Group& parent, std::string_view text,
                               const WrappedTextOptions& options) {
    engine::Display& display = parent.display();
    const double width = options.width.value_or(display.screen().visible.width());
    const Lines lines = wrap(text, [&](std::string_view line) {
        return display.measureText(line, options.font, options.size).width <= width;
    });
    const double pitch = kRowPitch * options.size;
    // The count becomes a double before 1 is taken off, so no lines give -1, raised to 0, and not
    // a huge unsigned number.
    const double span = pitch * std::max(static_cast<double>(lines.size()) - 1, 0.0);

    auto& group = parent.add<engine::Group>();
    const auto band = engine::Bounds::fromCenter({}, {width, kBandHeight * options.size + span});
    group.add<engine::Rect>(band).setFillColor(options.backgroundColor);
    const engine::TextOptions look{.font = options.font,
                                   .size = options.size,
                                   .color = {options.color.r, options.color.g, options.color.b}};
    // Three lines at size 10 have a pitch of 13 and a span of 26: rows at -13, 0 and 13, in a band
    // 46 high.
    double y = -span / 2;
    for (const std::string& line : lines) {
        group.add<engine::Text>(line, look).setPosition({0, y});
        y += pitch;
    }
    return group;
}

} // namespace zel
