#pragma once

#include "zellibrary/ui/lists/ScrollListContent.hpp"
#include "zellibrary/ui/lists/ScrollListGesture.hpp"
#include "zellibrary/ui/lists/ScrollListOptions.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zel {

/// A row or a column of items that is dragged with a finger. It comes to rest with one item on a
/// fixed point, and a flick moves it on by one; in free mode it glides between two borders instead.
///
/// An item hears `FocusEvent`s, and the last touch event of a tap on it. Items leave the list only
/// through `removeItemFromList`.
class ZelScrollList : public engine::Group {
public:
    using Options = ScrollListOptions;
    using Place = ScrollListLayout::Place;
    using AppearAnimation = std::function<void(DisplayObject& item)>;
    /// Must call `onComplete` when the item may go.
    using DisappearAnimation =
        std::function<void(DisplayObject& item, std::function<void()> onComplete)>;

    enum class Orientation { Horizontal, Vertical };

    /// Throws when a required option is missing.
    ZelScrollList(UiContext& ui, const Options& options, Orientation orientation);

    ScrollListContent& content() const { return content_; }
    /// The items in order, followed by the layer of headers.
    std::vector<DisplayObject*> getItems() const;

    void focusOnItem(int index, Animated animated = Animated::No);
    void focusOnItem(DisplayObject& item, Animated animated = Animated::No);

    /// A place is `{index}` or `{index, section}`. Unless it is given an animation of its own, an
    /// animated item grows to scale 1 while the others make room for it at that scale.
    void addItemToList(Place place, DisplayObject& item, Animated animated = Animated::No,
                       const AppearAnimation& animation = {});
    /// Does nothing for a place without an item. By default an animated item shrinks away.
    void removeItemFromList(Place place, Animated animated = Animated::No,
                            const DisappearAnimation& animation = {});

private:
    ZelTransition& transitions_;
    ScrollListContent& content_;
    ScrollListGesture gesture_;
    bool snaps_;
};

ZelScrollList& newHorizontalScrollList(UiContext& ui, engine::Group& parent,
                                       const ScrollListOptions& options);
ZelScrollList& newVerticalScrollList(UiContext& ui, engine::Group& parent,
                                     const ScrollListOptions& options);

/// The same, with four of the options given apart; they override those in `options`.
ZelScrollList& newHorizontalScrollList(UiContext& ui, engine::Group& parent, int numItems,
                                       ScrollListOptions::ItemBuilder itemCallback,
                                       std::optional<std::string> scrollMaskFile,
                                       ScrollListOptions options, bool disableFocus = false);
ZelScrollList& newVerticalScrollList(UiContext& ui, engine::Group& parent, int numItems,
                                     ScrollListOptions::ItemBuilder itemCallback,
                                     std::optional<std::string> scrollMaskFile,
                                     ScrollListOptions options, bool disableFocus = false);

} // namespace zel
