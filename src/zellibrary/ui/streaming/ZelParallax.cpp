/*
 * Scrolls several streaming grids, each by its own share of a common movement. Both ways of moving
 * go through `scroll`, which shifts a layer's group first and then updates its grid for the new
 * place. Once started, a frame listener repeats `move` with the current orientation and velocity.
 */
#include "zellibrary/ui/streaming/ZelParallax.hpp"

#include "engine/core/EventChannel.hpp"
#include "engine/core/Events.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <utility>

namespace zel {
namespace {

using engine::Vec2;

void scroll(ZelGridController& grid, Vec2 offset) {
    if (engine::Group* group = grid.group()) {
        group->translate(offset);
        grid.update();
    }
}

} // namespace

ZelParallax::ZelParallax(UiContext& ui, Options options)
    : Group(ui.display), ui_(ui), velocity_(options.velocity), orientation_(options.orientation) {
    for (LayerOptions& layer : options.layers) {
        auto& group = add<Group>();
        insert(layer.zIndex, group);
        auto grid = std::make_unique<ZelGridController>(ui, group, std::move(layer.grid));
        grid->update();
        layers_.push_back({std::move(grid), layer.velocityFactor});
    }
}

void ZelParallax::move(Vec2 movement) {
    for (const Layer& layer : layers_) {
        scroll(*layer.grid, layer.velocityFactor.of(movement));
    }
}

// The layers ride along with their parent, so each takes back the whole movement and adds its
// share: for a movement of 10 and a factor of 0.25 it shifts by -7.5, a net 2.5. The old position
// has to be read before the base class overwrites it.
void ZelParallax::setPosition(Vec2 position) {
    const Vec2 movement = position - this->position();
    Group::setPosition(position);
    for (const Layer& layer : layers_) {
        scroll(*layer.grid, layer.velocityFactor.of(movement) - movement);
    }
}

void ZelParallax::loadPosition(Vec2 topLeft) {
    for (const Layer& layer : layers_) {
        layer.grid->finish();
        layer.grid->loadCoordinate(topLeft);
    }
}

void ZelParallax::start() {
    if (!drive_.isActive()) {
        drive_ = ui_.events.listen<engine::FrameEvent>([this] { move(orientation_ * velocity_); });
    }
}

} // namespace zel
