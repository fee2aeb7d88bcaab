/*
 * Chooses launch image files by the shape of the visible area, the platform and the sharpness of
 * the screen, and pairs each with the size to draw it at. A wide area gives one turned or
 * landscape picture. An upright one gives up to three candidates, for the caller to try in order.
 */
#include "zellibrary/ui/LaunchImages.hpp"

#include "engine/display/Screen.hpp"
#include "zellibrary/media/ZelDevices.hpp"

#include <algorithm>
#include <cmath>

namespace zel {
namespace {

using Images = std::vector<LaunchImage>;

constexpr engine::Size kPhone{320, 480};
constexpr engine::Size kTallPhone{320, 568};
constexpr engine::Size kUprightTablet{360, 480};
constexpr engine::Size kLandscapeTablet{480, 360};
constexpr double kQuarterTurnLeft = -90;

constexpr std::string_view kPhoneFile = "Default~iphone.png";
constexpr std::string_view kSharpPhoneFile = "Default@2x~iphone.png";

bool isSharp(const engine::Screen& screen) {
    return screen.contentScale() <= 0.5;
}

Images uprightPhoneImages(const Platform& platform, const engine::Screen& screen) {
    if (platform.android) {
        return {{"Default.png", kPhone}, {kPhoneFile, kPhone}};
    }
    // The longer side is used because landscapeImage also calls this while the width is the
    // greater one.
    const double length = std::max(screen.visible.width(), screen.visible.height());
    // Rounding lets a scaled length such as 567.6 still count as 568.
    if (std::round(length) == kTallPhone.height) {
        return {{"Default-568h@2x.png", kTallPhone}, {kSharpPhoneFile, kPhone}};
    }
    return {{isSharp(screen) ? kSharpPhoneFile : kPhoneFile, kPhone}};
}

Images uprightTabletImages(const engine::Screen& screen) {
    if (isSharp(screen)) {
        return {{"Default-Portrait@2x~ipad.png", kUprightTablet},
                {"Default@2x~ipad.png", kUprightTablet},
                {kSharpPhoneFile, kUprightTablet}};
    }
    // The phone's file is the last resort, drawn at the tablet's size.
    return {{"Default-Portrait~ipad.png", kUprightTablet},
            {"Default~ipad.png", kUprightTablet},
            {kPhoneFile, kUprightTablet}};
}

LaunchImage landscapeImage(const Platform& platform, const engine::Screen& screen) {
    if (platform.iPad) {
        return {isSharp(screen) ? "Default-Landscape@2x~ipad.png" : "Default-Landscape~ipad.png",
                kLandscapeTablet};
    }
    // Phones keep their launch images upright.
    LaunchImage image = uprightPhoneImages(platform, screen).front();
    // The size stays upright: 320 by 480, once turned, covers 480 by 320.
    image.rotation = kQuarterTurnLeft;
    return image;
}

} // namespace

Images launchImagesFor(const Platform& platform, const engine::Screen& screen) {
    // A square area counts as upright.
    if (screen.visible.width() > screen.visible.height()) {
        return {landscapeImage(platform, screen)};
    }
    return platform.iPad ? uprightTabletImages(screen) : uprightPhoneImages(platform, screen);
}

} // namespace zel
