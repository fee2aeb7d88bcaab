#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Handle.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Rect.hpp"
#include "engine/display/Touch.hpp"
#include "zellibrary/core/Time.hpp"
#include "zellibrary/ui/maps/BarStyle.hpp"
#include "zellibrary/ui/maps/MapBars.hpp"
#include "zellibrary/ui/maps/MapFingers.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

struct UiContext;

/// Clips a map view's content, but not its indicators.
struct MaskParams {
    std::string maskFile;
    double centerX = 0;
    double centerY = 0;
};

/// What all map views of one kind have in common.
struct MapCommons {
    std::string_view module; ///< Which kind, for the messages of its errors.
    engine::Handle inertia;  ///< At most one view glides at a time.
    bool canZoom = true;
};

/// Shows a large group, the content, through a window in which it is dragged, thrown and pinched.
/// This is the mechanism of both `ZelMapScroll` and `ZelBigMapScroll`.
///
/// The view takes the content in, and the removal of either removes the other. Pinching needs the
/// display's multi-touch switched on.
class MapView : public engine::Group {
public:
    struct Layout {
        engine::Bounds scrollBorders; ///< The window.
        BarStyle barStyle;
        std::optional<MaskParams> maskParams;
        std::optional<double> maxScale;
    };

    /// The group that a view of `content` goes into. Throws when there is none.
    static engine::Group& parentFor(const MapCommons& kind, const engine::Group& content);

    engine::Group& content() const { return content_; }
    const engine::Bounds& scrollBorders() const { return borders_; }
    MapBars& bars() const { return bars_; }
    /// Takes the window's touches, behind the content. Null once it is removed.
    engine::Rect* hitArea() const { return hitArea_.get(); }
    /// The sum of all moves, without the shifts that keep a zoom centred.
    engine::Vec2 offset() const { return offset_; }
    int numTouches() const { return fingers_.numTouches(); }

    virtual void hideBars() = 0;
    virtual void showBars() = 0;

    /// Moves the content, but never its leading edge into the window.
    void moveContent(engine::Vec2 delta);
    /// Scales the content about the window's centre: up to `maxScale`, or down until it just
    /// covers the window.
    void zoom(double factor);
    /// The factor at which the content would just cover the window.
    double fillScale() const;
    /// Switches pinching on or off for all views of this kind.
    void canZoom(bool enabled) { commons_.canZoom = enabled; }

    /// Lets the content glide, in place of whichever view of this kind did. Units per millisecond.
    void startInertia(engine::Vec2 velocity);
    /// Stops whichever view of this kind glides.
    void stopInertia();

    /// Brings a point of the screen towards the window's centre, always in the same number of
    /// frames. The view takes no touches meanwhile.
    void focusOnPoint(engine::Vec2 point);
    /// For a child of the content.
    void focusOnItem(const engine::DisplayObject& item);
    bool isFocusMoving() const { return focusMove_.steps.isActive(); }
    /// Also sets the controls back as they were.
    void stopFocusMove();

    /// Whether the window takes touches. Disabling it lets go of the fingers that are on it.
    bool mapControl() const { return windowTouches_.isActive(); }
    void enableMapControl();
    void disableMapControl();
    /// The same for the sliders.
    bool barControl() const { return bottomSliderTouches_.isActive(); }
    void enableBarControl();
    void disableBarControl();
    /// What `enableBarControl` attaches to the two sliders. Both consume the touch.
    bool bottomSliderControl(const engine::TouchEvent& touch);
    bool sideSliderControl(const engine::TouchEvent& touch);

protected:
    /// Throws when the content or the window has no extent, or an image is missing. The content
    /// is then left as it was.
    MapView(UiContext& ui, MapCommons& commons, engine::Group& content, const Layout& layout);

    UiContext& ui() const { return ui_; }
    /// Holds the hit area and the content, and wears the mask.
    engine::Group& container() const { return container_; }
    /// In the view's coordinates.
    engine::Bounds mapBounds() const;

    /// A touch on the window; tells whether it is consumed. The steps below are its vocabulary.
    virtual bool onWindowTouch(const engine::TouchEvent& touch) = 0;
    bool tracks(const engine::TouchEvent& touch) const { return fingers_.holds(touch.id); }
    bool isPinching() const { return numTouches() >= 2; }
    bool isZoomEnabled() const { return commons_.canZoom; }
    void beginTouch(const engine::TouchEvent& touch);
    void drag(const engine::TouchEvent& touch);
    void pinch(const engine::TouchEvent& touch);
    /// Counts a finger out. The last one throws the content if it was lifted, not cancelled.
    void endTouch(const engine::TouchEvent& touch);
    void forgetTouches();

    virtual bool mayMove(engine::Vec2 /*delta*/) { return true; }
    virtual bool mayStartInertia() { return true; }
    virtual bool mayStopInertia() { return true; }
    virtual void onSlidersMoved() {}

    /// Ends the focus move and the inertia without asking anybody or restoring any control.
    void halt();
    void onRemoved() override;

private:
    struct FocusMove {
        engine::Subscription steps;
        int stepsLeft = 0;
        bool hadMapControl = false;
        bool hadBarControl = false;
    };

    void takeIn(engine::Group& content);
    void shift(engine::Vec2 delta);
    void clampToBorders();
    void stepFocusMove(engine::Vec2 step);
    engine::Vec2 travelOf(const engine::TouchEvent& touch);
    bool controlSlider(engine::Rect& slider, engine::Vec2 axis, const engine::TouchEvent& touch);

    UiContext& ui_;
    MapCommons& commons_;
    engine::Bounds borders_;
    std::optional<double> maxScale_;
    engine::Group& content_;
    engine::Group& container_;
    engine::Ref<engine::Rect> hitArea_;
    MapBars& bars_;
    engine::Vec2 offset_;

    MapFingers fingers_;
    std::optional<engine::Vec2> lastPosition_; ///< Of the finger on the window or on a slider.
    Milliseconds touchStart_{0};               ///< When the latest finger came down.

    FocusMove focusMove_;
    engine::Subscription windowTouches_;
    engine::Subscription bottomSliderTouches_;
    engine::Subscription sideSliderTouches_;
    std::shared_ptr<engine::Activity> contentWatch_;
};

} // namespace zel
