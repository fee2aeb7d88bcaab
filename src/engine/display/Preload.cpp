/*
 * Hands the picture to the draw list without a placement, as nothing appears.
 */
#include "engine/display/Preload.hpp"

#include "engine/display/DrawList.hpp"

namespace engine {

void Preload::draw(DrawList& list, const Placement& /*placement*/) const {
    list.add(PreloadRequest{picture_});
}

} // namespace engine
