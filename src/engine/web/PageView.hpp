#pragma once

#include "engine/display/Group.hpp"
#include "engine/display/Scroller.hpp"
#include "engine/web/PageMessages.hpp"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

/// A window onto the picture of a page. Only the strips in sight are unpacked.
class PageView : public Group {
public:
    using LinkHandler = std::function<void(const std::string& url)>;

    PageView(Display& display, const Bounds& bounds, bool hasBackground, LinkHandler onLink);

    /// Keeps the scroll position.
    void show(PagePicture picture);
    void clear();
    /// To the top for an unknown name. Without a picture, as soon as one is shown.
    void scrollToAnchor(const std::string& name);
    /// Once a frame.
    void advance();

private:
    bool handleTouch(const TouchEvent& touch);
    void tap(Vec2 pointOfPage);
    void arrange();
    void arrangeStrip(std::size_t index);
    void arrangeScrollBar();

    Size window_;
    LinkHandler onLink_;
    Group& sheet_;
    DisplayObject& scrollBar_;
    Scroller scroller_;
    PagePicture picture_;
    std::vector<Ref<>> strips_;
    std::optional<std::string> awaitedAnchor_;
};

} // namespace engine
