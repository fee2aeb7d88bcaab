/*
 * Shows a group through a clipped window and moves that group against the scroll offset. Touches
 * and frame events both feed the scroller, and after each of them the content is placed anew from
 * its offset. The extent is measured when a gesture begins or a scroll is asked for, not when
 * content is added.
 */
#include "zellibrary/old/KitScrollView.hpp"

#include "engine/core/Events.hpp"
#include "engine/display/Display.hpp"
#include "engine/display/Rect.hpp"

namespace zel {

KitScrollView::KitScrollView(engine::Display& display, engine::EventChannel& events,
                             const Options& options)
    : Group(display), window_{options.width.value_or(display.screen().content.width),
                              options.height.value_or(display.screen().content.height)},
      scrollWidth_(options.scrollWidth), scrollHeight_(options.scrollHeight),
      content_(add<engine::Group>()) {
    const auto bounds = engine::Bounds::fromCorner({}, window_);
    auto& background = add<engine::Rect>(bounds);
    background.setFillColor(options.hideBackground ? engine::kTransparent : options.bgColor);
    // The content group was added before it, so without this the background would cover what
    // scrolls.
    background.toBack();
    setClip(bounds);
    if (!options.maskFile.empty()) {
        setMask(engine::Mask{.file = options.maskFile, .position = bounds.center()});
    }
    setId(options.id);
    setPosition({options.left, options.top});

    on<engine::TouchEvent>([this](const engine::TouchEvent& touch) { return handleTouch(touch); });
    keep(events.listen<engine::FrameEvent>([this] {
        scroller_.advance();
        placeContent();
    }));
}

void KitScrollView::scrollTo(engine::Vec2 position) {
    // Content may have been added since the last measuring, and the scroller limits the position
    // by the extent it was given.
    measureContent();
    scroller_.scrollTo(position);
    placeContent();
}

bool KitScrollView::handleTouch(const engine::TouchEvent& touch) {
    if (scroller_.follow(touch, contentToLocal(touch.position)) ==
        engine::Scroller::Gesture::Began) {
        measureContent();
        // Claims this touch for the view once it has become a scroll.
        display().setFocus(*this, touch.id);
    }
    placeContent();
    return true;
}

void KitScrollView::measureContent() {
    // Only the right and bottom edges count, from the content's origin; an empty group reaches 0.
    // Objects that end at 900 give a height of 900 unless `scrollHeight` was set.
    const engine::Bounds reach = content_.localBounds().value_or(engine::Bounds{});
    scroller_.setExtent({scrollWidth_.value_or(reach.right), scrollHeight_.value_or(reach.bottom)},
                        window_);
}

void KitScrollView::placeContent() {
    // An offset of 300 down puts the content at -300.
    content_.setPosition(-scroller_.offset());
}

} // namespace zel
