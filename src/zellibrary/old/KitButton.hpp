#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/ImageSheet.hpp"
#include "engine/display/PressTracker.hpp"
#include "engine/display/Text.hpp"
#include "engine/display/Touch.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zel {

/// The kit's ready-made button, centred on its position: two frames of a sheet, two image files or
/// a drawn rounded rectangle, with a label. It handles every touch that it takes.
class KitButton : public engine::Group {
public:
    struct Event {
        enum class Phase { Press, Drag, Release };

        Phase phase;
        KitButton& target;
        const engine::TouchEvent& touch;
    };
    using Handler = std::function<void(const Event&)>;

    struct LabelColor {
        engine::Color defaultColor = engine::kBlack;
        engine::Color over = engine::kBlack;
    };

    struct Options {
        std::string id;
        std::optional<engine::ImageSheet> sheet;
        int defaultIndex = 1;
        std::optional<int> overIndex; ///< Absent: the default frame.
        /// Without a sheet: image files.
        std::string defaultFile;
        std::string overFile;
        /// Without either: the colours of a drawn button.
        engine::Color defaultColor = engine::kWhite;
        engine::Color overColor{128, 128, 128};
        engine::Color strokeColor = engine::kBlack;
        /// Absent: the size of the frame or the file, or the usual size of a drawn button.
        std::optional<double> width;
        std::optional<double> height;
        std::string label;
        std::string font{engine::kSystemFont};
        double fontSize = 14;
        LabelColor labelColor;
        /// The label's offset from the centre.
        double xOffset = 0;
        double yOffset = 0;
        bool emboss = false;
        Handler onPress;
        Handler onRelease; ///< Only for a release inside the button.
        Handler onDrag;
        Handler onEvent; ///< All three phases, beside the handlers above.
    };

    KitButton(engine::Display& display, Options options);

    engine::Text& label() { return label_; }
    void setLabel(std::string text);

    /// Looked up at each event, so clearing one makes the button inert, also in mid-touch and
    /// from inside the handler itself.
    Handler onPress;
    Handler onRelease;
    Handler onDrag;
    Handler onEvent;

private:
    bool handleTouch(const engine::TouchEvent& touch);
    void notify(const Handler& handler, const Event& event);
    void setPressed(bool pressed);

    engine::DisplayObject& defaultFace_;
    engine::DisplayObject& overFace_;
    engine::Text& label_;
    LabelColor labelColor_;
    engine::PressTracker press_{*this};
};

} // namespace zel
