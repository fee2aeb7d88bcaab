#pragma once

#include "engine/display/Group.hpp"
#include "zellibrary/ui/style/StyleTable.hpp"
#include "zellibrary/ui/text/TextGroup.hpp"

#include <optional>
#include <string>
#include <vector>

/// The small panels that `ZelStyle` makes. Each throws when an image of its style cannot be made.

namespace zel {

class TextFactory;
struct UiContext;

/// A title band with a text, centred on its position.
class Header : public engine::Group {
public:
    struct Options {
        /// Required.
        StyleRef<HeaderStyle> style;
        std::string label;
        /// Absent: the middle of the screen's top edge.
        std::optional<double> x;
        std::optional<double> y;
    };

    Header(UiContext& ui, const TextFactory& texts, const HeaderStyle& style,
           const Options& options);

    void setText(const std::string& text) { label_->setText(text); }

private:
    TextGroup* label_ = nullptr;
};

/// An image with a value on it, such as a purse. Its origin is the image's centre.
class Holder : public engine::Group {
public:
    struct Options {
        StyleRef<HolderStyle> style = 1;
        std::string label;
        /// Absent: the screen's top-right corner.
        std::optional<double> x;
        std::optional<double> y;
    };

    Holder(UiContext& ui, const TextFactory& texts, const HolderStyle& style,
           const Options& options);

    TextGroup& label() const { return *label_; }
    /// The value's reference point stays where it is.
    void setValue(const std::string& value) { label_->setTextInPlace(value); }
    void setValue(double value);

private:
    TextGroup* label_ = nullptr;
};

/// A dot for each page and a marker on the current one, centred on its position.
class PageMarker : public engine::Group {
public:
    struct Options {
        StyleRef<PageMarkerStyle> style = 1;
        /// How many pages there are.
        int pageNumber = 0;
        /// Absent: the middle of the screen's bottom edge.
        std::optional<double> x;
        std::optional<double> y;
        /// From one dot to the next.
        double xOffset = 10;
        double yOffset = 0;
    };

    /// Starts on page 1.
    PageMarker(UiContext& ui, const PageMarkerStyle& style, const Options& options);

    const std::vector<DisplayObject*>& markers() const { return markers_; }
    DisplayObject& currentMarker() const { return *currentMarker_; }
    /// Pages count from 1; one that does not exist is ignored.
    void setIndex(int page);

private:
    std::vector<DisplayObject*> markers_;
    DisplayObject* currentMarker_ = nullptr;
};

} // namespace zel
