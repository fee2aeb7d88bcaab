/*
 * Repeats one image as a group of tiles and keeps a pointer to each, so that later calls can
 * change them together. `addTiles` decides the layout and calls back for each tile, which is when
 * the image is made and recorded. The sprite variant supplies an image descriptor that makes
 * sprites, then forwards playback calls to the recorded tiles.
 */
#include "zellibrary/ui/style/TiledImage.hpp"

#include "zellibrary/ui/images/Images.hpp"

namespace zel {
namespace {

using engine::Sprite;

// The descriptor holds references to `art` and `options`, so both must live until the last tile is
// made. In `TiledSprite` that happens within the base constructor.
ImageDescriptor spriteTile(const ZelUtil& art, const TiledSprite::Options& options) {
    return {.make = [&art, &options](engine::Group& line) {
        Sprite& sprite = art.newSprite(line, options.imageSheet, options.sequenceData);
        if (!options.sequenceName.empty()) {
            sprite.setSequence(options.sequenceName);
        }
        return &sprite;
    }};
}

} // namespace

TiledImage::TiledImage(engine::Display& display, const ZelUtil& art, const ImageDescriptor& image,
                       const Tiling& tiling)
    : Group(display) {
    // A block also takes the horizontal heading, since its tiles are made in horizontal lines.
    const std::string_view heading =
        tiling.isHorizontal() ? "ERROR : Style : addNewHorizontalLine - invalid tile image"
                              : "ERROR : Style : addNewVerticalLine - invalid tile image";
    addTiles(*this, tiling, [&](Group& line) -> DisplayObject& {
        images_.push_back(withErrorHeading(heading, [&] { return &addImage(art, line, image); }));
        return *images_.back();
    });
}

void TiledImage::setFillColor(engine::Color color) {
    for (DisplayObject* tile : images_) {
        // Tiles that are not shapes, such as groups, are skipped.
        if (auto* shape = dynamic_cast<engine::Shape*>(tile)) {
            shape->setFillColor(color);
        }
    }
}

// Tile counts stay 0 and `constrainScale` false, so only the width and height decide how many
// sprites there are.
TiledSprite::TiledSprite(engine::Display& display, const ZelUtil& art, const Options& options)
    : TiledImage(display, art, spriteTile(art, options),
                 {options.tileOffsetX, options.tileOffsetY, options.width, options.height}) {}

void TiledSprite::play() {
    for (DisplayObject* tile : images()) {
        // The unchecked cast relies on `spriteTile` making nothing but sprites.
        static_cast<Sprite*>(tile)->play();
    }
}

void TiledSprite::pause() {
    for (DisplayObject* tile : images()) {
        static_cast<Sprite*>(tile)->pause();
    }
}

void TiledSprite::setSequence(std::string_view name) {
    for (DisplayObject* tile : images()) {
        static_cast<Sprite*>(tile)->setSequence(name);
    }
}

} // namespace zel
