#pragma once

#include "zellibrary/ui/images/ImageDescriptor.hpp"
#include "zellibrary/ui/text/TextStyle.hpp"

#include <string>

namespace zel {

struct LevelBarStyle {
    StyleRef<TextStyle> text = 1;
    /// Both are required.
    ImageDescriptor background;
    ImageDescriptor fill;
    /// The image file that keeps the fill inside the bar.
    std::string mask;
};

} // namespace zel
