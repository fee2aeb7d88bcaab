/*
 * Converts between the content units in which the game places things and the pixels or points that
 * native banner extensions expect. The constructor copies the display's measurements, so each
 * answer rests on the screen as it was then.
 */
#include "zellibrary/ads/ZelNatives/NativeScreen.hpp"

#include "engine/display/Display.hpp"
#include "zellibrary/ads/common/AdNetwork.hpp"
#include "zellibrary/ui/UiContext.hpp"

#include <algorithm>

namespace zel {
namespace {

constexpr double kTabletLongSide = 1024;
constexpr double kTabletShortSide = 728;
constexpr engine::Size kLargeBannerPoints{728, 90};
/// With fewer content units to the pixel, an iPad has two pixels to the point.
constexpr double kDenseIpad = 0.3;

} // namespace

NativeScreen::NativeScreen(const UiContext& ui)
    : pixels_(ui.display.screen().pixels), topLeft_{ui.screen.screenLeft, ui.screen.screenTop},
      unitsPerPixel_(ui.display.screen().contentScale()), isAndroid_(ui.platform.android),
      isIpad_(ui.platform.iPad) {}

bool NativeScreen::isTablet() const {
    const auto [shortSide, longSide] = std::minmax(pixels_.width, pixels_.height);
    return longSide >= kTabletLongSide && shortSide >= kTabletShortSide;
}

engine::Size NativeScreen::largeBannerSize() const {
    return toContentUnits(kLargeBannerPoints * pixelsPerPoint());
}

engine::Vec2 NativeScreen::nativePosition(const BannerPlace& place, engine::Size size) const {
    const engine::Vec2 onScreen = place.topLeft(size) - topLeft_;
    // At 0.25 units to the pixel an iPad has two pixels to the point, so 100 units become 100 /
    // 0.25 / 2 = 200 points. Off Android and iPad, the offset stays in content units.
    return isAndroid_ || isIpad_ ? onScreen / unitsPerPixel_ / pixelsPerPoint() : onScreen;
}

double NativeScreen::pixelsPerPoint() const {
    return isIpad_ && unitsPerPixel_ < kDenseIpad ? 2 : 1;
}

} // namespace zel
