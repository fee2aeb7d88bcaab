/*
 * Stacks images on one point inside a group that a mask can clip, and works out how far back an
 * image must start to slide in along a direction.
 */
#include "zellibrary/ui/images/MaskedFill.hpp"

#include "zellibrary/ui/Extent.hpp"
#include "zellibrary/ui/images/Images.hpp"

#include <cmath>

namespace zel {

MaskedFill::MaskedFill(engine::Display& display, const ZelUtil& art,
                       std::span<const ImageDescriptor> images, const std::string& mask,
                       engine::ReferencePoint anchor)
    : Group(display) {
    for (const ImageDescriptor& descriptor : images) {
        // Throws for a descriptor that makes nothing, so `images_` never holds null.
        DisplayObject& image = addImage(art, *this, descriptor);
        image.setReferencePoint(anchor);
        image.setPosition({});
        images_.push_back(&image);
    }
    setReferencePoint(engine::ReferencePoint::Center);
    if (!mask.empty()) {
        setMask(engine::Mask{.file = mask, .position = position()});
    }
    setPosition({});
}

// Measures the last image. For orientation (1, 0) and a size of 40x20 it gives (-40, 0), one width
// to the left.
engine::Vec2 MaskedFill::entryOffset(engine::Vec2 orientation) const {
    return images_.empty() ? engine::Vec2{} : -along(orientation, extentOf(*images_.back()));
}

engine::Vec2 along(engine::Vec2 orientation, engine::Size length) {
    const auto directed = [](double sign, double value) {
        // Only the sign of the orientation counts: -3 acts like -1. Zero needs its own case,
        // because `copysign` would return the full length.
        return sign == 0 ? 0 : std::copysign(value, sign);
    };
    return {directed(orientation.x, length.width), directed(orientation.y, length.height)};
}

} // namespace zel
