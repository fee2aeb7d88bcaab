/*
 * Makes scroll views and scroll lists from numbered styles. Each operation resolves its style
 * first, then merges it with the caller's parameters and the screen's dimensions into the options
 * of the widget, which it adds to the parent. Only the table view can end without a widget, and it
 * returns null then.
 */
#include "zellibrary/ui/style/ListFactory.hpp"

#include "zellibrary/ui/UiContext.hpp"

namespace zel {
namespace {

// Starts from a copy of the caller's list options, so whatever is not replaced below, such as the
// callback, passes through unchanged.
ScrollListOptions listOptionsOf(const TableViewParams& params, const TableViewStyle& style,
                                const ZelScreenDimensions& screen) {
    ScrollListOptions options = params.list;
    options.numItems = options.numItems.value_or(0);
    // Items count from 1. With 5 items and no focus given, the first gets it; with 0 items the
    // focus stays absent, since there is nothing to point at.
    if (!options.initialFocus && *options.numItems > 0) {
        options.initialFocus = 1;
    }
    options.centerX = params.x.value_or(screen.centerX);
    options.centerY = params.y.value_or(screen.centerY);
    options.scrollMaskFile = style.mask;
    options.xOffset = style.xOffset;
    options.yOffset = style.yOffset;
    options.leftBorder = style.leftBorder;
    options.rightBorder = style.rightBorder;
    options.topBorder = style.topBorder;
    options.bottomBorder = style.bottomBorder;
    return options;
}

} // namespace

KitScrollView& ListFactory::newScrollView(engine::Group& parent,
                                          const ScrollViewParams& params) const {
    const ScrollViewStyle& style = params.style.resolve(styles_.scrollView, "newScrollView");
    // Each absent side falls back on its own, so a caller may give just a height and keep the
    // screen's left, top and width.
    const KitScrollView::Options options{.id = params.id,
                                         .left = params.left.value_or(ui_.screen.screenLeft),
                                         .top = params.top.value_or(ui_.screen.screenTop),
                                         .width = params.width.value_or(ui_.screen.screenWidth),
                                         .height = params.height.value_or(ui_.screen.screenHeight),
                                         .scrollWidth = params.scrollWidth,
                                         .scrollHeight = params.scrollHeight,
                                         .hideBackground = style.hideBackground,
                                         .bgColor = style.bgColor,
                                         .maskFile = style.maskFile};
    return parent.add<KitScrollView>(ui_.events, options);
}

ZelScrollList* ListFactory::newTableView(engine::Group& parent,
                                         const TableViewParams& params) const {
    const TableViewStyle& style = params.style.resolve(styles_.tableView, "newTableView");
    // Checked after the style is resolved, so a missing style still throws and null means only
    // that the orientation is absent.
    if (!style.orientation) {
        return nullptr;
    }
    const ScrollListOptions options = listOptionsOf(params, style, ui_.screen);
    ZelScrollList& list = style.orientation == TableViewStyle::Orientation::Horizontal
                              ? newHorizontalScrollList(ui_, parent, options)
                              : newVerticalScrollList(ui_, parent, options);
    // A list may have no mask. Where it has one, each coordinate the style omits keeps the value
    // the list gave it.
    if (engine::Mask* mask = list.mask()) {
        mask->position = {style.maskX.value_or(mask->position.x),
                          style.maskY.value_or(mask->position.y)};
    }
    return &list;
}

CellStyle ListFactory::getCellStyle(const StyleRef<CellStyle>& style) const {
    return style.resolve(styles_.cell, "getCellStyle");
}

} // namespace zel
