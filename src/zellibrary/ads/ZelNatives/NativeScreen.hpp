#pragma once

#include "engine/core/Geometry.hpp"

namespace zel {

struct BannerPlace;
struct UiContext;

/// The screen as the native banner kits measure it.
class NativeScreen {
public:
    explicit NativeScreen(const UiContext& ui);

    /// At least 1024 x 728 pixels, either way round.
    bool isTablet() const;
    bool isIpad() const { return isIpad_; }

    engine::Size toContentUnits(engine::Size pixels) const { return pixels * unitsPerPixel_; }
    /// A tablet's banner of 728 x 90 points, in content units.
    engine::Size largeBannerSize() const;
    /// Where an extension must be told to put a banner of `size` content units.
    engine::Vec2 nativePosition(const BannerPlace& place, engine::Size size) const;

private:
    double pixelsPerPoint() const;

    engine::Size pixels_;
    engine::Vec2 topLeft_;
    double unitsPerPixel_;
    bool isAndroid_;
    bool isIpad_;
};

} // namespace zel
