#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/Group.hpp"
#include "engine/display/Scroller.hpp"

#include <optional>
#include <string>

namespace zel {

/// The kit's ready-made scroll view: a window onto content that a finger drags and flings. Its
/// origin is its top-left corner.
class KitScrollView : public engine::Group {
public:
    struct Options {
        std::string id;
        double left = 0;
        double top = 0;
        /// Absent: that of the content area.
        std::optional<double> width;
        std::optional<double> height;
        /// How far the content reaches. Absent: as far as its objects do.
        std::optional<double> scrollWidth;
        std::optional<double> scrollHeight;
        bool hideBackground = false;
        engine::Color bgColor = engine::kWhite;
        std::string maskFile; ///< Centred on the window; empty for none.
    };

    /// Glides on the frame events of `events`.
    KitScrollView(engine::Display& display, engine::EventChannel& events, const Options& options);

    /// Holds what scrolls.
    engine::Group& content() { return content_; }

    /// The point of the content that lies at the window's top-left corner.
    engine::Vec2 scrollPosition() const { return scroller_.offset(); }
    /// As far as the content allows.
    void scrollTo(engine::Vec2 position);

private:
    bool handleTouch(const engine::TouchEvent& touch);
    void measureContent();
    void placeContent();

    engine::Size window_;
    std::optional<double> scrollWidth_;
    std::optional<double> scrollHeight_;
    engine::Group& content_;
    engine::Scroller scroller_;
};

} // namespace zel
