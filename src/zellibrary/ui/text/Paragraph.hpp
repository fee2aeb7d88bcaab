#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace zel {

/// Text broken into lines by counting bytes. The lines hang below the origin, the first one line's
/// height down. A word that is a line break on its own starts a new line.
class Paragraph : public engine::Group {
public:
    struct Options {
        double size = 0;
        std::string font{engine::kSystemFont};
        engine::TextAlign align = engine::TextAlign::Left;
        double lineHeight = 1; ///< In multiples of `size`.
        engine::Color color = engine::kWhite;
    };

    /// Throws without a size.
    Paragraph(engine::Display& display, std::string_view text, std::size_t lineLength,
              const Options& options);

    /// The lines joined; each ends in a blank.
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

} // namespace zel
