#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"

#include <span>
#include <string>
#include <vector>

namespace zel {

class ZelUtil;

/// The filling of a gauge: images that slide or grow behind one mask. The mask is centred on the
/// images as they lie at (0, 0), and that centre is the group's position.
class MaskedFill : public engine::Group {
public:
    /// `images` are listed from the bottom up, and each is anchored at `anchor`. An empty `mask`
    /// hides nothing. Throws when an image or the mask cannot be made.
    MaskedFill(engine::Display& display, const ZelUtil& art,
               std::span<const ImageDescriptor> images, const std::string& mask,
               engine::ReferencePoint anchor = engine::ReferencePoint::Center);

    const std::vector<DisplayObject*>& images() const { return images_; }

    /// From an image in place to where it waits to slide in along `orientation`, of which only the
    /// signs count: one image size back. The last image stands for all.
    engine::Vec2 entryOffset(engine::Vec2 orientation) const;

private:
    std::vector<DisplayObject*> images_;
};

/// The way of a position, or of a pair of scales, from empty to full.
struct Track {
    engine::Vec2 from;
    engine::Vec2 to;

    /// Goes on beyond both ends.
    engine::Vec2 at(double fraction) const { return from + (to - from) * fraction; }
    double length() const { return (to - from).length(); }
};

/// `length` on each axis, with the sign that `orientation` has there; 0 where it has none.
engine::Vec2 along(engine::Vec2 orientation, engine::Size length);

} // namespace zel
