#pragma once

#include "zellibrary/ui/streaming/ZelMovingBackground.hpp"

#include <vector>

namespace game {

/// A backdrop of endless strips, each at its own pace. It stands still until it is started.
class ParallaxGroup : public engine::Group {
public:
    struct Layer {
        std::vector<zel::ZelMovingBackground::TileInfo> images;
        double offsetX = 0;
        double offsetY = 0;
        double velocity = 1; ///< Units per frame.
        engine::Vec2 sense{-1, 0};
        /// The stacking position; with 1, the bottom, a layer lies beneath the earlier ones.
        int zIndex = 1;
    };

    struct Options {
        std::vector<Layer> layers;
    };

    ParallaxGroup(zel::UiContext& ui, const Options& options);

    /// The strips, in the order of their layers.
    const std::vector<zel::ZelMovingBackground*>& images() const { return images_; }

    void start();
    void stop() { parallaxEnterFrame_.cancel(); }

private:
    void onRemoved() override { stop(); }

    engine::EventChannel& events_;
    std::vector<zel::ZelMovingBackground*> images_;
    engine::Subscription parallaxEnterFrame_;
};

} // namespace game
