#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Sprite.hpp"
#include "zellibrary/media/ZelUtil.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"
#include "zellibrary/ui/style/Tiling.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace zel {

/// One image, repeated along a line or over a block, and centred on its position.
class TiledImage : public engine::Group {
public:
    /// Throws when a tile cannot be made, or when an offset swallows a whole tile.
    TiledImage(engine::Display& display, const ZelUtil& art, const ImageDescriptor& image,
               const Tiling& tiling);

    /// Every tile, line by line.
    const std::vector<DisplayObject*>& images() const { return images_; }
    /// Tints every tile that is an image, a sprite or another shape.
    void setFillColor(engine::Color color);

private:
    std::vector<DisplayObject*> images_;
};

/// A tiled image of sprites that play as one, such as a stretch of water.
class TiledSprite : public TiledImage {
public:
    struct Options {
        /// Empty: the first sequence.
        std::string sequenceName;
        std::vector<engine::Sequence> sequenceData;
        Sheet imageSheet;
        /// As in `Tiling`.
        double tileOffsetX = 0;
        double tileOffsetY = 0;
        double width = 0;
        double height = 0;
    };

    TiledSprite(engine::Display& display, const ZelUtil& art, const Options& options);

    void play();
    void pause();
    void setSequence(std::string_view name);
};

} // namespace zel
