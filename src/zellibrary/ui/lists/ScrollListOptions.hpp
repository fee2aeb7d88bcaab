#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/ui/Animated.hpp"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zel {

/// Sent to an item of a scroll list when it gains or loses the focus.
struct FocusEvent {
    static constexpr std::string_view name = "focus";
    enum class Phase { Got, Lost };

    Phase phase = Phase::Got;
};

/// Items and headers are placed by their position, which should be their centre. Indexes and
/// sections count from 1.
struct ScrollListOptions {
    using ItemBuilder =
        std::function<engine::DisplayObject&(engine::Group& parent, int index, int section)>;
    using HeaderBuilder = std::function<engine::DisplayObject&(engine::Group& parent, int section)>;

    /// Required. In a list with sections, the number of those.
    std::optional<int> numItems;
    /// Required.
    ItemBuilder itemCallback;
    /// Required: the point, in the list's coordinates, on which the focused item rests.
    std::optional<double> centerX;
    std::optional<double> centerY;
    /// The margin on both sides of every item, in a horizontal and in a vertical list.
    double xOffset = 0;
    double yOffset = 0;
    std::optional<std::string> scrollMaskFile;
    /// Free mode: the list glides on after a drag instead of snapping to an item.
    bool disableFocus = false;

    /// With both of these, the list has sections.
    HeaderBuilder sectionHeaderCallback;
    std::function<int(int section)> sectionSizeCallback;
    /// Shifts a header within its slot.
    double headerPreviousOffSet = 0;
    /// The gap behind a header.
    double headerNextOffSet = 0;

    /// Free mode: no edge of the content comes inside its border, in content units.
    std::optional<double> leftBorder;
    std::optional<double> rightBorder;
    std::optional<double> topBorder;
    std::optional<double> bottomBorder;

    /// The item, or its position, that has the focus from the start. Without it, a list that snaps
    /// slides to its first item.
    std::optional<std::variant<int, std::reference_wrapper<engine::DisplayObject>>> initialFocus;
};

} // namespace zel
