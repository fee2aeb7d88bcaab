#pragma once

#include "zellibrary/ui/style/Border.hpp"
#include "zellibrary/ui/style/StyleTable.hpp"
#include "zellibrary/ui/style/TiledImage.hpp"

#include <optional>

namespace zel {

struct UiContext;

/// An area whose top-left corner is (0, 0).
template <class Style>
struct AreaParams {
    StyleRef<Style> style = 1;
    std::optional<double> width;
    std::optional<double> height;
};

/// A box around a centre. What is absent is the screen's.
template <class Style>
struct FrameParams {
    StyleRef<Style> style = 1;
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
};

/// The style factory's operations that fill and frame areas. Each throws for a style that does not
/// exist.
class AreaFactory {
public:
    /// `styles` must outlive the factory.
    AreaFactory(UiContext& ui, const StyleTable& styles) : ui_(ui), styles_(styles) {}

    TiledImage& newTiledImage(engine::Group& parent, const ImageDescriptor& image,
                              const Tiling& tiling) const;
    TiledSprite& newTiledSprite(engine::Group& parent, const TiledSprite::Options& options) const;

    /// An absent size is the screen's.
    engine::Rect& newGradient(engine::Group& parent, const AreaParams<GradientStyle>& params) const;
    /// An absent size is the style's. Tiles are centred on (0, 0), and an image lies where
    /// `newBackgroundImage` puts it. Null for an empty style, and for a colour without a size.
    engine::DisplayObject* newBackground(engine::Group& parent,
                                         const AreaParams<BackgroundStyle>& params) const;
    Border& newBorder(engine::Group& parent, const FrameParams<BorderStyle>& params) const;
    /// A panel: a backing under a border, each only if the style has it. Its origin is its centre.
    engine::Group& newBox(engine::Group& parent, const FrameParams<BoxStyle>& params) const;

private:
    engine::DisplayObject* addBacking(engine::Group& box, const BoxStyle& style,
                                      engine::Size size) const;

    UiContext& ui_;
    const StyleTable& styles_;
};

} // namespace zel
