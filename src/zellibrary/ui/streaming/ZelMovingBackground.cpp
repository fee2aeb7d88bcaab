/*
 * Moves an endless row of tiles along one axis and reuses its list of images in turn. `slots_` is
 * a ring in which neighbouring slots hold neighbouring tiles, and a slot may be empty. Setup lays
 * tiles from the far screen edge backwards until one is off screen. Each call of `moveBackground`
 * then drops tiles that have left, fills empty slots beside visible tiles, and shifts them all by
 * one step.
 */
#include "zellibrary/ui/streaming/ZelMovingBackground.hpp"

#include "engine/core/Error.hpp"
#include "engine/core/Random.hpp"
#include "zellibrary/ui/Extent.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <cmath>
#include <utility>

namespace zel {
namespace {

using engine::Vec2;

double drawOffset(engine::Random& random, const ZelMovingBackground::Offset& offset) {
    if (const auto* range = std::get_if<ZelMovingBackground::Range>(&offset)) {
        return std::lerp(range->min, range->max, random.unit());
    }
    return std::get<double>(offset);
}

} // namespace

ZelMovingBackground::ZelMovingBackground(UiContext& ui, Options options)
    : Group(ui.display), ui_(ui), images_(std::move(options.images)),
      axis_(options.sense.x != 0 ? Vec2{1, 0} : Vec2{0, 1}), across_{axis_.y, axis_.x},
      direction_(options.sense.dot(axis_) > 0 ? 1 : -1), velocity_(options.velocity) {
    // The images have already been moved out of `options`, so the member is checked.
    engine::ensure(!images_.empty(), "list of images is empty");
    engine::ensure((options.sense.x != 0) != (options.sense.y != 0),
                   "Sense must be either vertical or horizontal");
    sense_ = axis_ * direction_;
    initialize();
}

void ZelMovingBackground::initialize() {
    removeChildren();
    // One empty slot per image comes first. With 2 images, slot 3 takes the first image; if slot 5
    // is the first to lie off screen, slot 6 completes the ring. A whole multiple of the image
    // count keeps the images in sequence where the ring closes.
    slots_.assign(images_.size(), {});
    do {
        slots_.emplace_back();
    } while (!infoToImage(static_cast<int>(slots_.size())));
    do {
        slots_.emplace_back();
    } while (slots_.size() % images_.size() != 0);
}

bool ZelMovingBackground::infoToImage(int slot) {
    // `slot` counts from 1, the vector from 0.
    const auto index = static_cast<std::size_t>(slot - 1);
    slots_.at(index).image.remove();
    Tile& tile = slots_[index] = makeTile(index);
    if (index > 0 && slots_[index - 1].image) {
        placeBeside(tile, slots_[index - 1], -1, 0);
    } else {
        // The first tile has no neighbour and ends flush with the right or bottom edge: at an edge
        // of 320, a tile 100 long is centred on 270.
        const double edge = Vec2{ui_.screen.screenRight, ui_.screen.screenBottom}.dot(axis_);
        tile.image->setPosition(axis_ * (edge - halfLength(tile)) +
                                across_ * ui_.screen.center().dot(across_));
    }
    return isOffScreen(tile);
}

void ZelMovingBackground::setVelocity(double velocity) {
    // A change from 5 to -3 gives a negative product and turns `direction_`, which decides where
    // tiles enter. `sense_` must stay, as the velocity's sign already reverses the step and a
    // second reversal would cancel it.
    if (std::exchange(velocity_, velocity) * velocity < 0) {
        direction_ = -direction_;
    }
}

// Nothing moves until every new tile is placed, so that neighbours join exactly.
void ZelMovingBackground::moveBackground(std::optional<double> velocity) {
    setVelocity(velocity.value_or(velocity_));
    for (std::size_t index = 0; index < slots_.size(); ++index) {
        renew(index);
    }
    for (const Tile& tile : slots_) {
        if (tile.image) {
            tile.image->translate(sense_ * velocity_);
        }
    }
}

void ZelMovingBackground::renew(std::size_t index) {
    Tile& tile = slots_[index];
    if (tile.image) {
        // An off-screen tile is kept while it waits on the entering side. Without the second test,
        // the spare tile would be removed before it is ever seen.
        if (isOffScreen(tile) && !isYetToEnter(tile)) {
            tile.image.remove();
        }
        return;
    }
    const std::size_t count = slots_.size();
    // The tile ahead is the one that entered before this one: the previous slot when moving along
    // the axis, the next one otherwise. Adding `count - 1` steps back without going below zero in
    // an unsigned index: from slot 0 of 6 to slot 5.
    const Tile& ahead = slots_[(index + (direction_ > 0 ? count - 1 : 1)) % count];
    // A tile is made once the one ahead shows on screen, so the row does not run on beyond what is
    // needed.
    if (ahead.image && !isOffScreen(ahead)) {
        tile = makeTile(index);
        placeBeside(tile, ahead, -direction_, ahead.offset.dot(across_));
    }
}

ZelMovingBackground::Tile ZelMovingBackground::makeTile(std::size_t index) {
    const TileInfo& info = images_[index % images_.size()];
    engine::DisplayObject& image = addImage(info);
    return {.image = image,
            .size = extentOf(image),
            .offset = {drawOffset(ui_.random, info.offsetX), drawOffset(ui_.random, info.offsetY)}};
}

engine::DisplayObject& ZelMovingBackground::addImage(const TileInfo& info) {
    if (const auto* file = std::get_if<File>(&info.image)) {
        return add<engine::Image>(file->file, engine::Size{file->width, file->height});
    }
    if (const auto* frame = std::get_if<Frame>(&info.image)) {
        return ui_.art.addFrame(*this, frame->sheet, frame->imageName);
    }
    const auto& newImage = std::get<NewImage>(info.image);
    engine::ensure(newImage != nullptr,
                   "ERROR: ZelMovingBackground - Images info not provided correctly");
    return newImage(*this);
}

void ZelMovingBackground::placeBeside(Tile& tile, const Tile& neighbour, int side,
                                      double shift) const {
    // The neighbour's offset along the axis acts as the gap between the two. A tile 100 long at
    // 270 with an offset of 10 puts one 60 long at 270 - (10 + 50 + 30) = 180, so they span
    // 220..320 and 150..210.
    const double distance = neighbour.offset.dot(axis_) + halfLength(neighbour) + halfLength(tile);
    // Each tile must advance the row, or the loop in `initialize` might never reach the edge of
    // the screen.
    engine::ensure(distance > 0, "ERROR: ZelMovingBackground - A tile takes up no room");
    tile.image->setPosition(axis_ * (neighbour.image->position().dot(axis_) + side * distance) +
                            across_ * (ui_.screen.center().dot(across_) + shift));
}

double ZelMovingBackground::halfLength(const Tile& tile) const {
    return Vec2{tile.size.width, tile.size.height}.dot(axis_) / 2;
}

Vec2 ZelMovingBackground::onScreen(const Tile& tile) const {
    return tile.image->position() + position();
}

bool ZelMovingBackground::isOffScreen(const Tile& tile) const {
    const auto box = engine::Bounds::fromCenter(onScreen(tile), tile.size);
    const ZelScreenDimensions& screen = ui_.screen;
    // A tile that merely touches an edge counts as off screen, since none of it shows.
    return box.left >= screen.screenRight || box.right <= screen.screenLeft ||
           box.top >= screen.screenBottom || box.bottom <= screen.screenTop;
}

/// Of a tile that is off screen: whether it waits on the side where tiles come in.
bool ZelMovingBackground::isYetToEnter(const Tile& tile) const {
    // Moving along the axis with the screen's centre at 160, a tile at -50 gives -210 and is still
    // to come; one at 400 gives 240 and has left.
    return (onScreen(tile) - ui_.screen.center()).dot(axis_) * direction_ < 0;
}

} // namespace zel
