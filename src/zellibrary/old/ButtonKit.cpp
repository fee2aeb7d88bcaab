/*
 * Builds the kit's controls straight into the caller's group, which holds them; scroll views also
 * get the kit's event channel.
 */
#include "zellibrary/old/ButtonKit.hpp"

#include <utility>

namespace zel {

KitButton& ButtonKit::newButton(engine::Group& parent, KitButton::Options options) const {
    return parent.add<KitButton>(std::move(options));
}

KitScrollView& ButtonKit::newScrollView(engine::Group& parent,
                                        const KitScrollView::Options& options) const {
    return parent.add<KitScrollView>(events_, options);
}

} // namespace zel
