#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "zellibrary/ui/maps/BarStyle.hpp"

namespace zel {

/// The scroll indicators below and to the right of a map's window.
class MapBars : public engine::Group {
public:
    struct Bar {
        engine::Shape* track = nullptr;
        engine::Rect* slider = nullptr;
        engine::Shape* arrow = nullptr; ///< Null unless the style has one.
        bool isTrackDrawn = true;       ///< Rather than an image.
    };

    MapBars(engine::Display& display, const engine::Bounds& window, const BarStyle& style);

    const Bar& bottom() const { return bottom_; }
    const Bar& side() const { return side_; }

    /// The share of the content's width and height that the window showed at the last `fit`.
    engine::Vec2 proportion() const { return proportion_; }
    /// Sizes, places and shows the sliders for content that covers `content`.
    void fit(const engine::Bounds& content);
    /// Follows content of that size which has moved by `delta`: the sliders go the other way.
    void moveSliders(engine::Vec2 delta, engine::Size content);

    void setTracksVisible(bool visible);
    void setSlidersVisible(bool visible);
    void setArrowsVisible(bool visible);

private:
    void addTracks(const BarStyle& style);
    engine::Shape& addTrackImage(const BarStyle::Track& image, engine::Vec2 center);
    engine::Rect& addSlider(const BarStyle& style);
    engine::Shape& addArrow(const BarStyle::Arrow& arrow);

    engine::Bounds window_;
    Bar bottom_;
    Bar side_;
    engine::Vec2 proportion_;
};

} // namespace zel
