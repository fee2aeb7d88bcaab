#pragma once

#include "engine/core/Geometry.hpp"
#include "zellibrary/ui/maps/MapCallbacks.hpp"
#include "zellibrary/ui/maps/MapView.hpp"

#include <functional>
#include <memory>

namespace zel {

struct UiContext;

/// Makes views of very large maps, which ask their host before they move, so that it can stream
/// the content (see `ZelGroupManager`). It must outlive its views, which all ask the same
/// callbacks.
class ZelBigMapScroll {
public:
    class View;

    explicit ZelBigMapScroll(UiContext& ui) : ui_(ui) {}

    /// Puts a view on top of the content's parent, and the content into it. `callbacks` govern all
    /// big maps from now on, until the next view is made, even once this one is gone: let them hold
    /// what they touch by a `Ref`.
    View& addMapScrolling(engine::Group& content, const MapView::Layout& layout,
                          MapCallbacks callbacks = {});

private:
    struct Gate {
        /// Shared with each call, so that a callback that makes a new view runs to its end.
        std::shared_ptr<const MapCallbacks> callbacks = std::make_shared<const MapCallbacks>();
        engine::Vec2 lastDelta;
    };

    UiContext& ui_;
    MapCommons commons_{.module = "ZelBigMapScroll"};
    Gate gate_;
};

/// The window consumes no touch, and hands each to the content's own listeners first.
class ZelBigMapScroll::View final : public MapView {
public:
    View(ZelBigMapScroll& owner, engine::Group& content, const Layout& layout,
         MapCallbacks callbacks);

    void hideBars() override { setBarsVisible(false); }
    void showBars() override { setBarsVisible(true); }

    /// Ends the window's touches for good, this view's focus move, and any big map's inertia.
    void cleanMapScrolling();

    /// Places the content as if the window were in the screen's top-left corner and centred on
    /// `point`, which counts from the content's corner. Returns the point as it was kept within the
    /// content. The sliders and the offset do not follow.
    engine::Vec2 setNewCenterPoint(engine::Vec2 point);
    /// Centres `object` in the content, at `position` from the screen's top-left corner but wholly
    /// within the content's extent, and then moves it by `offset`.
    void insertObjectAt(engine::DisplayObject& object, engine::Vec2 position,
                        engine::Vec2 offset = {});

private:
    bool onWindowTouch(const engine::TouchEvent& touch) override;
    bool mayMove(engine::Vec2 delta) override;
    bool mayStartInertia() override { return ask(&MapCallbacks::onStartMoving); }
    bool mayStopInertia() override { return ask(&MapCallbacks::onStopMoving); }

    bool ask(std::function<bool()> MapCallbacks::*question) const;
    void setBarsVisible(bool visible);
    engine::Size extent() const;
    engine::Vec2 screenCorner() const;

    ZelBigMapScroll& owner_;
};

} // namespace zel
