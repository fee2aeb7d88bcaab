/*
 * Stacks background, masked fill and foreground in that order; the fill alone is shifted by an
 * offset, and is returned for later updates.
 */
#include "zellibrary/ui/bars/BarFace.hpp"

#include "zellibrary/ui/images/Images.hpp"

namespace zel {

MaskedFill& addBarFace(const ZelUtil& art, engine::Group& bar, const BarFace& face) {
    newImage(art, bar, face.background);
    auto& fill = bar.add<MaskedFill>(art, face.fillImages, face.mask, face.fillReferencePoint);
    fill.setPosition(face.fillOffset);
    newImage(art, bar, face.foreground);
    return fill;
}

} // namespace zel
