#pragma once

#include "zellibrary/ui/images/MaskedFill.hpp"

#include <span>
#include <string>

namespace zel {

/// The three levels of a bar, from the bottom up. The two images may be empty.
struct BarFace {
    const ImageDescriptor& background;
    std::span<const ImageDescriptor> fillImages;
    const ImageDescriptor& foreground;
    std::string mask;
    engine::ReferencePoint fillReferencePoint;
    engine::Vec2 fillOffset;
};

/// Adds all three to `bar`, around its origin, and returns the fill.
MaskedFill& addBarFace(const ZelUtil& art, engine::Group& bar, const BarFace& face);

} // namespace zel
