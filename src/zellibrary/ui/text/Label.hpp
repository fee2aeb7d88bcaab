#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Text.hpp"

#include <optional>
#include <string>

namespace zel {

/// One line of text placed by a box, with an optional drop shadow.
class Label : public engine::Group {
public:
    struct Options {
        /// The text is centred on the box's top edge. Left-aligned, its centre lies its own width
        /// inside the left edge; right-aligned, as far inside the right edge; centred, midway
        /// between the two. Without a box the label stays empty.
        std::optional<engine::Bounds> bounds;
        std::string text;
        double size = 20;
        std::string font{engine::kSystemFontBold};
        engine::Color textColor = engine::kWhite;
        engine::TextAlign align = engine::TextAlign::Center;
        bool shadow = false;
        double shadowOffSetY = 1;
    };

    Label(engine::Display& display, const Options& options);

    void setText(const std::string& text);
    /// The shadow keeps its colour.
    void setTextColor(engine::Color color);

private:
    void show(engine::Text* line, const std::string& text, double yOffset) const;
    double centerXFor(double width) const;

    engine::Bounds bounds_;
    engine::TextAlign align_;
    double shadowOffSetY_;
    engine::Text* shadow_ = nullptr;
    engine::Text* text_ = nullptr;
};

} // namespace zel
