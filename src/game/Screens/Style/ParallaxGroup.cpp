/*
 * Builds one moving strip per layer and, between start and stop, advances all of them on each
 * frame event.
 */
#include "game/Screens/Style/ParallaxGroup.hpp"

#include "engine/core/Events.hpp"
#include "zellibrary/ui/UiContext.hpp"

namespace game {

ParallaxGroup::ParallaxGroup(zel::UiContext& ui, const Options& options)
    : Group(ui.display), events_(ui.events) {
    for (const Layer& layer : options.layers) {
        auto& strip = add<zel::ZelMovingBackground>(
            ui, zel::ZelMovingBackground::Options{
                    .images = layer.images, .sense = layer.sense, .velocity = layer.velocity});
        strip.translate({layer.offsetX, layer.offsetY});
        // This changes only the stacking: with two layers at zIndex 1, the second ends up beneath
        // the first, while images_ keeps the order of the layers.
        insert(layer.zIndex, strip);
        images_.push_back(&strip);
    }
    setReferencePoint(engine::ReferencePoint::Center);
}

void ParallaxGroup::start() {
    parallaxEnterFrame_ = events_.listen<engine::FrameEvent>([this] {
        for (zel::ZelMovingBackground* strip : images_) {
            strip->moveBackground();
        }
    });
}

} // namespace game
