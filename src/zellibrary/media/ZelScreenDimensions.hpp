#pragma once

#include "engine/display/Screen.hpp"

namespace zel {

/// The visible screen in content units. It may reach beyond the content area on one axis, so its
/// left or top edge can be negative.
struct ZelScreenDimensions {
    explicit ZelScreenDimensions(const engine::Screen& screen)
        : centerX(screen.content.width / 2), centerY(screen.content.height / 2),
          screenX(screen.visible.left), screenY(screen.visible.top),
          screenWidth(screen.visible.width()), screenHeight(screen.visible.height()),
          screenLeft(screen.visible.left), screenRight(screen.visible.right),
          screenTop(screen.visible.top), screenBottom(screen.visible.bottom) {}

    double centerX;
    double centerY;
    double screenX;
    double screenY;
    double screenWidth;
    double screenHeight;
    double screenLeft;
    double screenRight;
    double screenTop;
    double screenBottom;

    engine::Vec2 center() const { return {centerX, centerY}; }
    engine::Size size() const { return {screenWidth, screenHeight}; }
    engine::Bounds bounds() const { return {screenLeft, screenTop, screenRight, screenBottom}; }
};

} // namespace zel
