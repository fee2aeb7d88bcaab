/*
 * Ground is laid as a chain in which a new tile takes its place from the last one built, or from
 * firstTile_ when there is none. Tiles become params first, and the Floor is made when GameStage
 * calls newItem.
 */
#include "game/Screens/ScreenGame/FloorStage.hpp"

#include "engine/physics/Body.hpp"
#include "game/Screens/ScreenGame/World.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>
#include <utility>

namespace game {
namespace {

constexpr double kOverlap = 1;

} // namespace

FloorStage::FloorStage(const World& world, engine::Group& group, const Options& options)
    : GameStage(group, world.ui.screen), world_(world), firstTile_(options.firstTile) {
    setConfiguration(options.stage);
    FloorStage::init();
}

// At the start the camera looks further back than the first tile reaches, so a picture of a tile
// fills that corner of the screen.
void FloorStage::init() {
    updateBuffer();
    Floor::Options runUp = firstTile_;
    runUp.position.x -= runUp.size.width - kOverlap;
    runUp.hasBody = false;
    addItem(paramsFor(std::move(runUp)));
    GameStage::init();
}

void FloorStage::addItemParamsToBuffer() {
    Floor::Options tile = firstTile_;
    if (const engine::DisplayObject* last = lastItem()) {
        // The pictures share one unit, so no slit shows between them.
        tile.position.x = last->x() + last->width() - kOverlap;
        if (engine::Body::of(*last) != nullptr) {
            // Insets of 10 and 10 less the overlap of 1 leave 19 between the bodies. The run-up
            // picture has no body, so the tile after it would get no hump.
            tile.gapLeft = std::max(tile.floorInsetLeft + tile.floorInsetRight - kOverlap, 0.0);
        }
    }
    addParamsToBuffer(paramsFor(std::move(tile)));
}

GameStage::ItemParams FloorStage::paramsFor(Floor::Options tile) const {
    // The position is the centre, hence the half width. This is read before the tile is moved into
    // the lambda.
    const double leftEdge = tile.position.x - tile.size.width / 2;
    return {.triggerX = leftEdge, .newItem = [this, tile = std::move(tile)]() -> Floor& {
                return group().add<Floor>(world_, tile);
            }};
}

} // namespace game
