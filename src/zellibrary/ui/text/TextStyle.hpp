#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"
#include "engine/display/Font.hpp"
#include "zellibrary/ui/StyleRef.hpp"

#include <optional>
#include <string>

namespace zel {

struct TextStyle {
    std::string font{engine::kSystemFont};
    double size = 16;
    /// Required.
    std::optional<engine::Color> color;
    /// The font, size and colour of a shadow. A number without an entry gives no shadow.
    StyleRef<TextStyle> shadowStyle;
    engine::Vec2 shadowOffset;
};

} // namespace zel
