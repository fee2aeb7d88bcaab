#pragma once

#include <optional>

namespace engine {

class DisplayObject;

/// Values for those properties of a display object that are to be animated.
struct Properties {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> alpha;
    std::optional<double> rotation;
    // Ignored for an object without a mask.
    std::optional<double> maskX;
    std::optional<double> maskY;
    std::optional<double> maskScaleX;
    std::optional<double> maskScaleY;
    std::optional<double> maskRotation;
};

/// The way of some properties from one set of values to another; it knows nothing of time.
class Motion {
public:
    /// From the target's present values to `values`, or by `values` with `delta`.
    static Motion to(const DisplayObject& target, const Properties& values, bool delta);
    /// The other way round. The target is not moved yet: `apply(target, 0)` does that.
    static Motion from(const DisplayObject& target, const Properties& values, bool delta);

    /// Writes the properties in the order of their declaration. Progress 1 writes the exact ends.
    void apply(DisplayObject& target, double progress) const;

private:
    Properties start_;
    Properties end_;
};

} // namespace engine
