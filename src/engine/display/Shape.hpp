#pragma once

#include "engine/core/Color.hpp"
#include "engine/display/DisplayObject.hpp"

namespace engine {

/// An object that is drawn itself: a box of some size around its own origin.
class Shape : public DisplayObject {
public:
    /// The fill of a rectangle, the ink of a text, the tint of an image. White at first. A clear
    /// fill, unlike an alpha of 0, still takes touches.
    Color fillColor() const { return fillColor_; }
    virtual void setFillColor(Color color) { fillColor_ = color; }

    Size size() const { return size_; }
    double width() const override { return size_.width; }
    double height() const override { return size_.height; }
    void setWidth(double width) override { size_.width = width; }
    void setHeight(double height) override { size_.height = height; }
    std::optional<Bounds> localBounds() const override { return Bounds::fromCenter({}, size_); }

protected:
    Shape(Display& display, Size size) : DisplayObject(display), size_(size) {}

    void setSize(Size size) { size_ = size; }

private:
    Size size_;
    Color fillColor_ = kWhite;
};

} // namespace engine
