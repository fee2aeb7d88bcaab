/*
 * Builds the objects that fill or frame an area and adds them to the parent it is given. Styled
 * operations resolve their style in the shared table first, then settle the size, with the screen
 * or the style filling in what the params leave out. `newBox` combines the others: it puts a
 * backing and a border into a group of its own, laid out around that group's origin, and moves the
 * group into place at the end.
 */
#include "zellibrary/ui/style/AreaFactory.hpp"

#include "zellibrary/ui/UiContext.hpp"
#include "zellibrary/ui/images/Images.hpp"

namespace zel {
namespace {

using engine::DisplayObject;
using engine::Group;
using engine::Rect;
using engine::Size;

// Each side falls back on its own: a width of 100 without a height gives a strip 100 wide and as
// high as the screen.
template <class Params>
Size sizeOf(const Params& params, const ZelScreenDimensions& screen) {
    return {params.width.value_or(screen.screenWidth), params.height.value_or(screen.screenHeight)};
}

template <class Params>
engine::Vec2 centerOf(const Params& params, const ZelScreenDimensions& screen) {
    return {params.x.value_or(screen.centerX), params.y.value_or(screen.centerY)};
}

Rect& addColor(Group& parent, Size size, engine::Color color) {
    auto& rect = parent.add<Rect>(engine::Bounds::fromCorner({}, size));
    rect.setFillColor(color);
    return rect;
}

} // namespace

TiledImage& AreaFactory::newTiledImage(Group& parent, const ImageDescriptor& image,
                                       const Tiling& tiling) const {
    return parent.add<TiledImage>(ui_.art, image, tiling);
}

TiledSprite& AreaFactory::newTiledSprite(Group& parent, const TiledSprite::Options& options) const {
    return parent.add<TiledSprite>(ui_.art, options);
}

Rect& AreaFactory::newGradient(Group& parent, const AreaParams<GradientStyle>& params) const {
    const auto& style = params.style.resolve(styles_.gradient, "newBackground", kCannotUseStyle);
    auto& rect = parent.add<Rect>(engine::Bounds::fromCorner({}, sizeOf(params, ui_.screen)));
    rect.setGradient({style.initialColor, style.finalColor, style.orientation});
    return rect;
}

// The first match decides: tiles, then an image, then a colour. Params override the style per
// side, so a width of 200 over a style of 100 by 50 gives 200 by 50. A plain image ignores both
// sizes.
DisplayObject* AreaFactory::newBackground(Group& parent,
                                          const AreaParams<BackgroundStyle>& params) const {
    const auto& style = params.style.resolve(styles_.background, "newBackground", kCannotUseStyle);
    const auto width = params.width ? params.width : style.width;
    const auto height = params.height ? params.height : style.height;
    if (style.tiled) {
        // A copy, because the style in the table is shared by later calls. A side that neither the
        // params nor the style sets keeps the tiling's own value.
        Tiling tiling = *style.tiled;
        tiling.width = width.value_or(tiling.width);
        tiling.height = height.value_or(tiling.height);
        return &newTiledImage(parent, style.image, tiling);
    }
    if (!style.image.isEmpty()) {
        return newBackgroundImage(ui_.art, parent, style.image);
    }
    return style.color && width && height ? &addColor(parent, {*width, *height}, *style.color)
                                          : nullptr;
}

Border& AreaFactory::newBorder(Group& parent, const FrameParams<BorderStyle>& params) const {
    const auto& style = params.style.resolve(styles_.border, "newBorder", kCannotUseStyle);
    auto& border = parent.add<Border>(ui_.art, style, sizeOf(params, ui_.screen));
    border.setPosition(centerOf(params, ui_.screen));
    return border;
}

// The insets shrink only the backing. With a width of 200 and insets of 10 on the left and 30 on
// the right, it spans -90 to 70: 160 wide, centred on -10. It is added before the border so that
// the border lies over it.
Group& AreaFactory::newBox(Group& parent, const FrameParams<BoxStyle>& params) const {
    const BoxStyle& style = params.style.resolve(styles_.box, "newBox");
    const Size size = sizeOf(params, ui_.screen);
    const auto outer = engine::Bounds::fromCenter({}, size);
    const engine::Bounds inner{outer.left + style.inset.left, outer.top + style.inset.top,
                               outer.right - style.inset.right, outer.bottom - style.inset.bottom};

    auto& box = parent.add<Group>();
    if (DisplayObject* backing = addBacking(box, style, inner.size())) {
        backing->setPosition(inner.center());
    }
    if (style.border) {
        // The explicit zeros centre the border on the box's origin; left out, they would become
        // the screen's centre.
        newBorder(box, {style.border, 0, 0, size.width, size.height});
    }
    box.setPosition(centerOf(params, ui_.screen));
    return box;
}

// A background style takes precedence over a plain colour, and the size given here over that
// style's own. Null leaves the box without a backing.
DisplayObject* AreaFactory::addBacking(Group& box, const BoxStyle& style, Size size) const {
    if (style.background) {
        return newBackground(box, {style.background, size.width, size.height});
    }
    return style.color ? &addColor(box, size, *style.color) : nullptr;
}

} // namespace zel
