#pragma once

#include "zellibrary/old/KitScrollView.hpp"
#include "zellibrary/ui/lists/ZelScrollList.hpp"
#include "zellibrary/ui/style/StyleTable.hpp"

#include <optional>
#include <string>

namespace zel {

struct UiContext;

struct ScrollViewParams {
    StyleRef<ScrollViewStyle> style = 1;
    /// The window. What is absent is the screen's.
    std::optional<double> top;
    std::optional<double> left;
    std::optional<double> width;
    std::optional<double> height;
    /// As in `KitScrollView::Options`.
    std::string id;
    std::optional<double> scrollWidth;
    std::optional<double> scrollHeight;
};

struct TableViewParams {
    StyleRef<TableViewStyle> style = 1;
    /// Where the focused item rests. Absent: the centre of the screen.
    std::optional<double> x;
    std::optional<double> y;
    /// Needs an `itemCallback`. There are no items and the first has the focus unless it says
    /// otherwise. Its centre, mask, offsets and borders are replaced.
    ScrollListOptions list;
};

/// The style factory's scrolling views. Each operation throws for a style that does not exist.
class ListFactory {
public:
    /// `styles` must outlive the factory.
    ListFactory(UiContext& ui, const StyleTable& styles) : ui_(ui), styles_(styles) {}

    KitScrollView& newScrollView(engine::Group& parent, const ScrollViewParams& params) const;
    /// A scroll list, not a `ZelTableView`. Null for a style without an orientation.
    ZelScrollList* newTableView(engine::Group& parent, const TableViewParams& params) const;
    CellStyle getCellStyle(const StyleRef<CellStyle>& style) const;

private:
    UiContext& ui_;
    const StyleTable& styles_;
};

} // namespace zel
