#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/PressTracker.hpp"
#include "engine/display/Text.hpp"
#include "engine/display/Touch.hpp"

#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace engine {
class BitmapText;
}

namespace zel {

struct UiContext;

/// The library's own button: two images, an optional label and a selected state. A touch counts as
/// handled only when a handler says so.
class Button : public engine::Group {
public:
    struct Event {
        enum class Phase { Press, Release };

        Phase phase;
        std::string id;
        bool isActive;
        Button& target;
        /// The touch, from the top left corner of the button's bounds.
        double x;
        double y;
    };

    struct ImageFile {
        std::string file;
        std::optional<engine::Size> size; ///< Absent: the image's own.
    };
    /// An object, which the button takes over, or a file to load.
    using Source = std::variant<std::monostate, std::reference_wrapper<DisplayObject>, ImageFile>;
    using TouchHandler = std::function<bool(const engine::TouchEvent&)>;

    struct Options {
        Source defaultSrc;
        /// Shown while pressed. Without it the button always shows its default image.
        Source overSrc;
        double overAlpha = 1;
        std::optional<double> overScale;
        std::optional<std::string> text;
        double size = 20;
        std::string font{engine::kSystemFontBold};
        engine::Color textColor = engine::kWhite;
        double offsetX = 0;
        double offsetY = 0;
        bool emboss = false;
        /// Makes `font` the name of a bitmap font. Its entry in `configBitmapFont`, if it has one,
        /// overrides the two gaps.
        bool isBitmapFont = false;
        double fontScale = 1;
        double charSpacing = 1;
        double spaceWidth = 5;
        TouchHandler onPress;
        TouchHandler onRelease; ///< Only for a release inside the button.
        /// Takes the place of both handlers above.
        std::function<bool(const Event&)> onEvent;
        std::string id;
        double x = 0;
        double y = 0;
    };

    /// Throws without a default image.
    Button(UiContext& ui, Options options);

    void setText(const std::string& text);
    /// Null unless the button has a label in a bitmap font.
    engine::BitmapText* getBitmapText() const { return bitmapText_; }

    void setPressed(bool pressed);
    /// A selected button shows its over image at rest, and its default image while pressed.
    void setSelected(bool selected);
    bool isSelected() const { return isSelected_; }

    /// An inactive button ignores touches, and lets go of one that it holds.
    void setActive(bool active);
    bool isActive() const { return isActive_; }
    /// Whether the button holds a touch.
    bool isFocus() const { return isFocus_; }

private:
    DisplayObject* addImage(const Source& source);
    void addLabelLayer(const std::string& text, engine::Color color, engine::Vec2 shift);
    void setBitmapText(const std::string& text);
    void showOverImage(bool shown);
    bool handleTouch(const engine::TouchEvent& touch);
    bool report(Event::Phase phase, const engine::TouchEvent& touch);

    UiContext& ui_;
    Options options_;
    DisplayObject* defaultImage_;
    DisplayObject* overImage_;
    engine::Group& label_;
    engine::BitmapText* bitmapText_ = nullptr;
    engine::PressTracker press_{*this};
    bool isSelected_ = false;
    bool isActive_ = true;
    bool isFocus_ = false;
};

} // namespace zel
