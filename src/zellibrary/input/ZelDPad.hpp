#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Touch.hpp"
#include "zellibrary/core/Time.hpp"
#include "zellibrary/time/ZelTimer.hpp"
#include "zellibrary/ui/images/ImageDescriptor.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace zel {

class ZelUtil;
struct UiContext;

inline constexpr std::string_view kDPadEvent = "dPad";
inline constexpr std::string_view kDPadLeft = "kDPadLeft";
inline constexpr std::string_view kDPadUp = "kDPadUp";
inline constexpr std::string_view kDPadRight = "kDPadRight";
inline constexpr std::string_view kDPadDown = "kDPadDown";

/// On the global channel.
struct DPadEvent {
    static constexpr std::string_view name = kDPadEvent;
    enum class Phase { Pressed, Moved, Released };

    Phase phase = Phase::Pressed;
    /// The pad; for the repeats of a held button, that button.
    engine::DisplayObject* target = nullptr;
    /// The button's id; nothing when a touch begins on no button.
    std::optional<std::string> button;
};

/// A four-way pad, cut into four triangles that meet at its origin. A sliding finger takes the
/// press along from button to button.
class ZelDPad : public engine::Group {
public:
    struct ButtonOptions {
        std::optional<std::string> id; ///< By default the constant of its direction.
        SheetSource imageSheet;
        CatalogueSource sheetInfo;
        std::string defaultImageName;
        std::string overImageName;
        double xButtonOffset = 0;
        double yButtonOffset = 0;
        engine::ReferencePoint referencePoint = engine::ReferencePoint::Center;
    };

    struct Buttons {
        ImageDescriptor center; ///< Decoration beneath the buttons; may be empty.
        ButtonOptions left;
        ButtonOptions up;
        ButtonOptions right;
        ButtonOptions down;
    };

    struct Options {
        /// By default the pad lies in the lower left of the screen.
        std::optional<double> x;
        std::optional<double> y;
        double padding = 0; ///< Widens the touch area on every side.
        /// How long a button is held before its press repeats. Without it, it never does.
        std::optional<Milliseconds> holdDelayTime;
        Milliseconds holdRefreshTime{75};
        engine::ReferencePoint referencePoint = engine::ReferencePoint::Center;
        Buttons buttons;
    };

    class Button : public engine::Group {
    public:
        Button(engine::Display& display, const ZelUtil& art, const ButtonOptions& options);

        bool isPressed() const { return pressed_; }
        void setPressed(bool pressed);

    private:
        engine::DisplayObject& defaultImage_;
        engine::DisplayObject& overImage_;
        bool pressed_ = false;
    };

    /// Throws unless all four buttons have both their images.
    ZelDPad(UiContext& ui, const Options& options);

    /// By `kDPadLeft` and its like, whatever id the button reports.
    Button& button(std::string_view direction) const { return *buttons_.at(direction); }
    /// The id of the button that is pressed.
    std::optional<std::string> pressedButton() const;
    /// Under a point of the screen, or null. A diagonal belongs to up, right, down, in this order.
    Button* buttonAt(engine::Vec2 point) const;

    /// Neither of these posts an event. Null presses none.
    void pressButton(Button* button);
    void releaseAllButtons();

    void startHoldDelay();
    void stopHoldDelay();
    void resetHoldDelay();
    void startHoldRefresh();
    void stopHoldRefresh();
    /// Repeats the press of the button that is held.
    void refresh();

private:
    void onRemoved() override { timers_.stopAllTimers(); }
    void addButton(std::string_view direction, const ButtonOptions& options);
    void addTouchArea(double padding);
    engine::Size ownSize() const;
    void onButtonTouch(const engine::TouchEvent& touch);
    void slideTo(Button* button);
    void postIfPressed(DPadEvent::Phase phase);

    UiContext& ui_;
    std::optional<Milliseconds> holdDelayTime_;
    Milliseconds holdRefreshTime_;
    std::map<std::string_view, Button*> buttons_;
    Button* pressed_ = nullptr;
    TimerControls timers_;
};

} // namespace zel
