/*
 * Draws a track along the bottom and the right of the window and keeps a slider on each in step
 * with the content. The constructor builds the parts, but the sliders get their length and
 * starting place from `fit`, which has to come first. From there `moveSliders` shifts them by
 * relative amounts, until the next `fit` starts again from the tracks. Both divide by the
 * content's size, so callers must not pass one without extent.
 */
#include "zellibrary/ui/maps/MapBars.hpp"

#include "engine/display/Image.hpp"

namespace zel {
namespace {

using engine::Bounds;
using engine::Rect;
using engine::Shape;
using engine::Size;
using engine::Vec2;

constexpr double kQuarterTurn = 90;

void placeSlider(const MapBars::Bar& bar, Vec2 position) {
    bar.slider->setPosition(position);
    if (bar.arrow != nullptr) {
        bar.arrow->setPosition(position);
    }
}

} // namespace

MapBars::MapBars(engine::Display& display, const Bounds& window, const BarStyle& style)
    : Group(display), window_(window) {
    // Tracks come first, because the image branches assign a whole new `Bar` and would null a
    // slider or arrow that was set before.
    addTracks(style);
    bottom_.slider = &addSlider(style);
    side_.slider = &addSlider(style);
    if (style.customArrow) {
        bottom_.arrow = &addArrow(*style.customArrow);
        bottom_.arrow->setRotation(kQuarterTurn);
        side_.arrow = &addArrow(*style.customArrow);
    }
}

void MapBars::addTracks(const BarStyle& style) {
    const double radius = style.width / 2;
    if (const auto& image = style.bottomBarBG) {
        // The centre lies a full image height below the window, so an image 20 high leaves a gap
        // of 10.
        const Vec2 center{window_.left + image->width / 2, window_.bottom + image->height};
        bottom_ = {.track = &addTrackImage(*image, center), .isTrackDrawn = false};
    } else {
        const Vec2 corner{window_.left, window_.bottom + radius + style.yOffset};
        bottom_.track =
            &add<Rect>(Bounds::fromCorner(corner, {window_.width(), style.width}), radius);
    }
    if (const auto& image = style.sideBarBG) {
        const Vec2 center{window_.right + image->width, window_.top + image->height / 2};
        side_ = {.track = &addTrackImage(*image, center), .isTrackDrawn = false};
    } else {
        const Vec2 corner{window_.right + radius + style.xOffset, window_.top};
        side_.track =
            &add<Rect>(Bounds::fromCorner(corner, {style.width, window_.height()}), radius);
    }
}

Shape& MapBars::addTrackImage(const BarStyle::Track& image, Vec2 center) {
    auto& track = add<engine::Image>(image.file, Size{image.width, image.height});
    track.setPosition(center + Vec2{image.xOffset, image.yOffset});
    return track;
}

Rect& MapBars::addSlider(const BarStyle& style) {
    // Starts as a circle, since the radius is half the side; `fit` later stretches one dimension.
    auto& slider = add<Rect>(Bounds{0, 0, style.width, style.width}, style.width / 2);
    slider.setFillColor(style.customSliderRGB);
    return slider;
}

Shape& MapBars::addArrow(const BarStyle::Arrow& arrow) {
    return add<engine::Image>(arrow.file, Size{arrow.width, arrow.height});
}

void MapBars::fit(const Bounds& content) {
    proportion_ = {window_.width() / content.width(), window_.height() / content.height()};
    bottom_.slider->setWidth(proportion_.x * bottom_.track->width());
    side_.slider->setHeight(proportion_.y * side_.track->height());
    for (const Bar& bar : {bottom_, side_}) {
        placeSlider(bar, bar.track->position());
    }
    // Centred sliders stand for centred content, so the distance between the centres is applied as
    // one move. With a window and track 300 wide and content 1200 wide that starts at the window's
    // left, the slider is 75 wide and moves 450 / 1200 * 300 = 112.5 to the left, which puts its
    // end flush with the track's.
    moveSliders(content.center() - window_.center(), content.size());
    setSlidersVisible(true);
}

void MapBars::moveSliders(Vec2 delta, Size content) {
    const Vec2 along{delta.x / content.width * bottom_.track->width(), 0};
    const Vec2 down{0, delta.y / content.height * side_.track->height()};
    placeSlider(bottom_, bottom_.slider->position() - along);
    placeSlider(side_, side_.slider->position() - down);
}

void MapBars::setTracksVisible(bool visible) {
    bottom_.track->setVisible(visible);
    side_.track->setVisible(visible);
}

void MapBars::setSlidersVisible(bool visible) {
    bottom_.slider->setVisible(visible);
    side_.slider->setVisible(visible);
}

void MapBars::setArrowsVisible(bool visible) {
    for (Shape* arrow : {bottom_.arrow, side_.arrow}) {
        if (arrow != nullptr) {
            arrow->setVisible(visible);
        }
    }
}

} // namespace zel
