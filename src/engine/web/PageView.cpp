/*
 * Shows a painted page as a stack of image strips on a sheet that slides beneath a clipped window.
 * Touches feed `scroller_`, whose offset `arrange` turns into the position of the sheet, the set
 * of unpacked strips and the scroll bar; whatever changes the offset or the picture must therefore
 * be followed by `arrange`. `strips_` runs parallel to `picture_.strips`, and its being empty
 * stands for having no picture.
 */
#include "engine/web/PageView.hpp"

#include "engine/display/Display.hpp"
#include "engine/display/Image.hpp"
#include "engine/display/Rect.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr const char* kStripName = "web page";
constexpr double kBarWidth = 3;
constexpr double kShortestBar = 16;
constexpr Color kBarColor{90, 90, 90, 150};

Rect& addScrollBar(Group& view, Size window) {
    // In a window 300 wide the bar spans 295.5 to 298.5, which leaves half its width free at the
    // edge.
    const auto bounds =
        Bounds::fromCenter({window.width - kBarWidth, 0}, {kBarWidth, kShortestBar});
    Rect& bar = view.add<Rect>(bounds, kBarWidth / 2);
    bar.setFillColor(kBarColor);
    return bar;
}

} // namespace

PageView::PageView(Display& display, const Bounds& bounds, bool hasBackground, LinkHandler onLink)
    : Group(display), window_(bounds.size()), onLink_(std::move(onLink)), sheet_(add<Group>()),
      scrollBar_(addScrollBar(*this, window_)) {
    const auto window = Bounds::fromCorner({}, window_);
    Rect& background = add<Rect>(window);
    background.setFillColor(hasBackground ? kWhite : kTransparent);
    // Added last, it would otherwise cover the sheet and the bar.
    background.toBack();
    setClip(window);
    setPosition({bounds.left, bounds.top});
    on<TouchEvent>([this](const TouchEvent& touch) { return handleTouch(touch); });
    arrange();
}

void PageView::show(PagePicture picture) {
    picture_ = std::move(picture);
    sheet_.removeChildren();
    strips_.assign(picture_.strips.size(), {});
    scroller_.setExtent(picture_.size, window_);
    // Cleared before the call, because `scrollToAnchor` stores the name again if this picture has
    // no strips either.
    if (const auto anchor = std::exchange(awaitedAnchor_, std::nullopt)) {
        scrollToAnchor(*anchor);
    }
    arrange();
}

void PageView::clear() {
    show({});
}

void PageView::scrollToAnchor(const std::string& name) {
    if (strips_.empty()) {
        awaitedAnchor_ = name;
        return;
    }
    const auto anchor = picture_.anchors.find(name);
    scroller_.scrollTo({0, anchor != picture_.anchors.end() ? anchor->second : 0});
    arrange();
}

void PageView::advance() {
    scroller_.advance();
    arrange();
}

bool PageView::handleTouch(const TouchEvent& touch) {
    const Vec2 point = contentToLocal(touch.position);
    // The pixels at the right and bottom edges already show what lies beside the page.
    if (touch.phase == TouchEvent::Phase::Began &&
        (point.x >= window_.width || point.y >= window_.height)) {
        return false;
    }
    const Scroller::Gesture gesture = scroller_.follow(touch, point);
    arrange();
    if (gesture == Scroller::Gesture::Began) {
        display().setFocus(*this, touch.id);
    } else if (gesture == Scroller::Gesture::Tapped) {
        // The point is relative to the window, the link boxes to the page, hence the added offset.
        tap(point + scroller_.offset());
    }
    // A touch that began beside the page must reach its end there too.
    return Bounds::fromCorner(position(), window_).contains(touch.start);
}

void PageView::tap(Vec2 pointOfPage) {
    const auto isHit = [&](const PagePicture::Link& link) {
        return std::ranges::any_of(link.boxes,
                                   [&](const Bounds& box) { return box.contains(pointOfPage); });
    };
    const auto link = std::find_if(picture_.links.rbegin(), picture_.links.rend(), isHit);
    if (link != picture_.links.rend()) {
        onLink_(link->url);
    }
}

void PageView::arrange() {
    // Text stays sharp only on whole pixels.
    const double density = display().screen().pixelsPerUnit;
    const Vec2 pixels = scroller_.offset() * density;
    // At 2 pixels per unit an offset of 10.3 is 20.6 pixels, rounded to 21, and puts the sheet at
    // -10.5.
    sheet_.setPosition(-Vec2{std::round(pixels.x), std::round(pixels.y)} / density);
    for (std::size_t index = 0; index < strips_.size(); ++index) {
        arrangeStrip(index);
    }
    arrangeScrollBar();
}

// Strip 2 of height 512 covers 1024 to 1536. Out of sight its image is removed; in sight it is
// unpacked unless already there. If no pixels result, the strip stays empty and the next `arrange`
// tries again.
void PageView::arrangeStrip(std::size_t index) {
    const Size size = picture_.stripSize;
    const auto bounds = Bounds::fromCorner({0, static_cast<double>(index) * size.height}, size);
    Ref<>& strip = strips_[index];
    if (!bounds.intersects(Bounds::fromCorner(scroller_.offset(), window_))) {
        strip.remove();
    } else if (auto pixels =
                   strip ? nullptr : Picture::fromBytes(kStripName, picture_.strips[index])) {
        strip = sheet_.add<Image>(std::move(pixels), size);
        strip->setPosition(bounds.center());
    }
}

void PageView::arrangeScrollBar() {
    const double range = scroller_.range().y;
    scrollBar_.setVisible(range > 0);
    if (range > 0) {
        // A window of 400 on a page of 1600 gives a bar of 100; on 40000 it would be 4, so 16 is
        // used. `setY` takes the middle: the first bar moves from 50 at the top to 350 at full
        // range.
        const double length =
            std::max(kShortestBar, window_.height * window_.height / picture_.size.height);
        scrollBar_.setHeight(length);
        scrollBar_.setY(length / 2 + (window_.height - length) * scroller_.offset().y / range);
    }
}

} // namespace engine
