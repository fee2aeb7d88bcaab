#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/Font.hpp"
#include "engine/display/Group.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace zel {

struct WrappedTextOptions {
    std::string font{engine::kSystemFont};
    double size = 12;
    engine::Color color = engine::kWhite; ///< Its alpha is not used.
    /// Absent: the screen's.
    std::optional<double> width;
    engine::Color backgroundColor = engine::kTransparent;
};

/// Adds a group of centred lines over a band, all centred on the group's origin. Lines break after
/// white space and dashes; a word that is too wide stands alone. Empty paragraphs are left out. The
/// band is twice the font size high, and a row higher for each further line.
engine::Group& autoWrappedText(engine::Group& parent, std::string_view text,
                               const WrappedTextOptions& options = {});

} // namespace zel
