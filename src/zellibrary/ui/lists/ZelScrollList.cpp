/*
 * Joins the content of a scroll list, which places and focuses the items, with the gesture that
 * moves it. Touches on the hit area go to the gesture; calls for focus, adding and removing go to
 * the content. What is added here is the choice of the first focus and the timing of animations
 * around an insertion or a removal, so that the layout changes at the right moment.
 */
#include "zellibrary/ui/lists/ZelScrollList.hpp"

#include "zellibrary/time/ZelTransition.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <utility>
#include <variant>

namespace zel {
namespace {

constexpr Milliseconds kScaleTime = 250ms;

engine::Vec2 axisOf(ZelScrollList::Orientation orientation) {
    return orientation == ZelScrollList::Orientation::Horizontal ? engine::Vec2{1, 0}
                                                                 : engine::Vec2{0, 1};
}

// The separate arguments win over `options`, and that includes `disableFocus`: left at its default
// of false, it replaces a true in `options`.
ScrollListOptions completed(ScrollListOptions options, int numItems,
                            ScrollListOptions::ItemBuilder itemCallback,
                            std::optional<std::string> scrollMaskFile, bool disableFocus) {
    options.numItems = numItems;
    options.itemCallback = std::move(itemCallback);
    options.scrollMaskFile = std::move(scrollMaskFile);
    options.disableFocus = disableFocus;
    return options;
}

} // namespace

// `gesture_` is given `content_`, so the content has to be declared, and thus built, before it.
ZelScrollList::ZelScrollList(UiContext& ui, const Options& options, Orientation orientation)
    : Group(ui.display), transitions_(ui.transitions),
      content_(add<ScrollListContent>(ui, options, axisOf(orientation))),
      gesture_(content_, options), snaps_(!options.disableFocus) {
    content_.hitArea().on<engine::TouchEvent>(
        [this](const engine::TouchEvent& touch) { return gesture_.follow(touch); });
    if (options.scrollMaskFile) {
        setMask(engine::Mask{.file = *options.scrollMaskFile, .position = content_.position()});
    }
    // An empty list has nothing to focus on, not even an `initialFocus`.
    if (content_.itemCount() == 0) {
        return;
    }
    if (options.initialFocus) {
        // The type held by the variant picks the overload, and the focus is set without animation.
        // Without an `initialFocus`, a list that snaps moves to its first item with one.
        std::visit([this](auto item) { focusOnItem(item); }, *options.initialFocus);
    } else if (snaps_) {
        focusOnItem(1, Animated::Yes);
    }
}

// The result is a fresh vector, one longer than the number of items because of the header layer.
// Changing it does not change the list.
std::vector<engine::DisplayObject*> ZelScrollList::getItems() const {
    std::vector<DisplayObject*> objects;
    for (const auto& item : content_.items()) {
        objects.push_back(item.object);
    }
    objects.push_back(&content_.headerLayer());
    return objects;
}

void ZelScrollList::focusOnItem(int index, Animated animated) {
    content_.focusOnItem(index, animated);
}

void ZelScrollList::focusOnItem(DisplayObject& item, Animated animated) {
    content_.focusOnItem(item, animated);
}

void ZelScrollList::addItemToList(Place place, DisplayObject& item, Animated animated,
                                  const AppearAnimation& animation) {
    // An animation passed along with `Animated::No` is ignored.
    if (animated == Animated::Yes && !animation) {
        const engine::Properties start{.xScale = item.xScale(), .yScale = item.yScale()};
        // The item is inserted at full scale so that the space made for it fits its final size.
        // Only then does the tween set it back to its earlier scale: an item handed over at 0.2
        // grows from 0.2 to 1.
        item.setScale(1);
        content_.insertItem(place, item, animated);
        transitions_.from(item, start, {.time = kScaleTime});
        return;
    }
    content_.insertItem(place, item, animated);
    // An animation of the caller's own starts after the insertion, and the item's scale is left as
    // it was given.
    if (animated == Animated::Yes) {
        animation(item);
    }
}

void ZelScrollList::removeItemFromList(Place place, Animated animated,
                                       const DisappearAnimation& animation) {
    DisplayObject* item = content_.itemAt(place);
    if (!item) {
        return;
    }
    // The focus goes at once, while the item itself stays in the list until `erase` runs.
    content_.forgetFocusOn(*item);
    // The gap is measured here, before an animation can shrink the item. The closure holds the
    // item and not its place, as places may shift while the animation runs.
    const std::function<void()> erase =
        item->guard([this, item, animated, gap = content_.gapFor(*item)] {
            content_.eraseItem(*item, gap, animated, [this] {
                // The removal may leave no item on the fixed point, so a list that snaps looks for
                // the closest one. In free mode it stays where it is.
                if (snaps_) {
                    content_.lockOnClosestItem();
                }
            });
        });
    if (animated == Animated::No) {
        erase();
    } else if (animation) {
        // The caller's animation decides when the item goes: until it calls `erase`, the item
        // remains in the list.
        animation(*item, erase);
    } else {
        transitions_.to(*item, {.xScale = 0, .yScale = 0},
                        {.time = kScaleTime, .onComplete = erase});
    }
}

ZelScrollList& newHorizontalScrollList(UiContext& ui, engine::Group& parent,
                                       const ScrollListOptions& options) {
    return parent.add<ZelScrollList>(ui, options, ZelScrollList::Orientation::Horizontal);
}

ZelScrollList& newVerticalScrollList(UiContext& ui, engine::Group& parent,
                                     const ScrollListOptions& options) {
    return parent.add<ZelScrollList>(ui, options, ZelScrollList::Orientation::Vertical);
}

// `options` is taken by value, so the overrides never reach the caller's own object.
ZelScrollList& newHorizontalScrollList(UiContext& ui, engine::Group& parent, int numItems,
                                       ScrollListOptions::ItemBuilder itemCallback,
                                       std::optional<std::string> scrollMaskFile,
                                       ScrollListOptions options, bool disableFocus) {
    return newHorizontalScrollList(ui, parent,
                                   completed(std::move(options), numItems, std::move(itemCallback),
                                             std::move(scrollMaskFile), disableFocus));
}

ZelScrollList& newVerticalScrollList(UiContext& ui, engine::Group& parent, int numItems,
                                     ScrollListOptions::ItemBuilder itemCallback,
                                     std::optional<std::string> scrollMaskFile,
                                     ScrollListOptions options, bool disableFocus) {
    return newVerticalScrollList(ui, parent,
                                 completed(std::move(options), numItems, std::move(itemCallback),
                                           std::move(scrollMaskFile), disableFocus));
}

} // namespace zel
