/*
 * Lays out one marker for each level along a straight line, each holding an empty and a full image
 * of which one shows, and sets a level by switching them.
 */
#include "zellibrary/ui/bars/ZelLevelIndicator.hpp"

#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"

#include <algorithm>

namespace zel {

ZelLevelIndicator::Marker::Marker(engine::Display& display, const ZelUtil& art, const Level& level)
    : Group(display), emptyImage_(addImage(art, *this, level.emptyImage)),
      fullImage_(addImage(art, *this, level.fullImage)) {}

void ZelLevelIndicator::Marker::setFull(bool full) {
    fullImage_.setVisible(full);
    emptyImage_.setVisible(!full);
}

ZelLevelIndicator::ZelLevelIndicator(UiContext& ui, const Options& options) : Group(ui.display) {
    const Offset& offset = options.offset;
    // Five levels have four gaps, so a width of 200 gives a step of 50. The lower limit of 1
    // avoids dividing by 0 for a single level and a negative step for none.
    const double gaps = std::max(1.0, static_cast<double>(options.levels.size()) - 1);
    const engine::Vec2 step{offset.width ? *offset.width / gaps : offset.x,
                            offset.height ? *offset.height / gaps : offset.y};
    for (const Level& level : options.levels) {
        auto& marker = add<Marker>(ui.art, level);
        // The size before the marker is added is its index, so the first one gets step 0.
        marker.setPosition(step * static_cast<double>(markers_.size()));
        markers_.push_back(&marker);
    }
    setLevel(options.initialLevel);
}

void ZelLevelIndicator::setLevel(int level) {
    for (int index = 0; index < std::ssize(markers_); ++index) {
        markers_[index]->setFull(index < level);
    }
}

} // namespace zel
