#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Handle.hpp"
#include "engine/display/Group.hpp"
#include "zellibrary/ui/streaming/ZelGridController.hpp"

#include <memory>
#include <vector>

namespace zel {

struct UiContext;

/// Layers of streaming grids, each of which takes its own share of every movement.
class ZelParallax : public engine::Group {
public:
    /// One share for both axes, or one for each.
    struct Factor {
        Factor(double both) : Factor(both, both) {}
        Factor(double alongX, double alongY) : x(alongX), y(alongY) {}

        engine::Vec2 of(engine::Vec2 movement) const { return {movement.x * x, movement.y * y}; }

        double x;
        double y;
    };

    struct LayerOptions {
        ZelGridController::Options grid;
        Factor velocityFactor = 1;
        /// The stacking position at which the layer goes in: by default behind the earlier ones.
        int zIndex = 1;
    };

    struct Options {
        std::vector<LayerOptions> layers;
        /// Of the movement that `start` begins; the velocity is in units per frame.
        double velocity = 1;
        engine::Vec2 orientation{-1, 0};
    };

    struct Layer {
        std::unique_ptr<ZelGridController> grid;
        Factor velocityFactor;
    };

    ZelParallax(UiContext& ui, Options options);

    /// In the order of the options.
    const std::vector<Layer>& layers() const { return layers_; }
    double velocity() const { return velocity_; }
    void setVelocity(double velocity) { velocity_ = velocity; }
    engine::Vec2 orientation() const { return orientation_; }
    void setOrientation(engine::Vec2 orientation) { orientation_ = orientation; }

    /// Moves the layers; the parallax itself stays.
    void move(engine::Vec2 movement);
    /// Moves the parallax itself, while on screen each layer goes only its share of the way. A
    /// plain display object's `setPosition`, `setX` or `setY` carries all layers along unstreamed.
    void setPosition(engine::Vec2 position);
    /// Empties the layers and queues the cells at that corner of their grids. The layers stay where
    /// they are, and the cells come with the next movement.
    void loadPosition(engine::Vec2 topLeft);

    /// Moves once a frame until `stop`.
    void start();
    void stop() { drive_.cancel(); }

private:
    void onRemoved() override { stop(); }

    UiContext& ui_;
    std::vector<Layer> layers_;
    double velocity_;
    engine::Vec2 orientation_;
    engine::Subscription drive_;
};

} // namespace zel
