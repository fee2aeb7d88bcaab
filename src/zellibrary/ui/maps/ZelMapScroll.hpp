#pragma once

#include "engine/core/Geometry.hpp"
#include "zellibrary/ui/maps/BarFade.hpp"
#include "zellibrary/ui/maps/BarStyle.hpp"
#include "zellibrary/ui/maps/MapView.hpp"

#include <optional>

namespace zel {

class MapOverlay;
struct UiContext;

/// Makes map views that consume their touches, whose indicators can fade, and whose items can take
/// single touches without hindering a pinch. It must outlive its views.
class ZelMapScroll {
public:
    struct Options {
        engine::Bounds scrollBorders;
        /// Thin, light and fading, unless another style is given.
        BarStyle barStyle{.width = 5, .customSliderRGB = {175, 175, 175}, .fade = true};
        std::optional<MaskParams> maskParams;
        std::optional<double> maxScale;
        bool useOverlay = false;
    };

    class View;

    explicit ZelMapScroll(UiContext& ui) : ui_(ui) {}

    /// Puts a view on top of the content's parent, and the content into it. The sliders cannot be
    /// dragged until `enableBarControl`.
    View& addMapScrolling(engine::Group& content, const Options& options);

private:
    UiContext& ui_;
    MapCommons commons_{.module = "ZelMapScroll"};
};

class ZelMapScroll::View final : public MapView {
public:
    View(UiContext& ui, MapCommons& commons, engine::Group& content, const Options& options);

    /// Null without `useOverlay`.
    const MapOverlay* overlay() const { return overlay_; }

    /// With this set, `showBars` shows the tracks and `hideBars` leaves them; without it, the
    /// reverse. Drawn tracks are hidden at first, and neither operation touches the arrows.
    void setShouldShow(bool shouldShow) { shouldShow_ = shouldShow; }
    void hideBars() override;
    void showBars() override;

private:
    bool onWindowTouch(const engine::TouchEvent& touch) override;
    void onSlidersMoved() override;
    void onRemoved() override;
    void addOverlay();
    void countOut(const engine::TouchEvent& touch);

    std::optional<BarFade> fade_;
    MapOverlay* overlay_ = nullptr;
    bool shouldShow_ = false;
};

} // namespace zel
