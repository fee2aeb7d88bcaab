#pragma once

#include <string_view>

namespace engine {

enum class Orientation {
    Unknown,
    Portrait,
    PortraitUpsideDown,
    LandscapeLeft,
    LandscapeRight,
    FaceUp,
    FaceDown,
};

/// One reading along the axes of the upright device, in multiples of the earth's gravity: its
/// steady part, and the part that comes from being moved.
struct AccelerometerEvent {
    static constexpr std::string_view name = "accelerometer";

    double xGravity = 0;
    double yGravity = 0;
    double zGravity = 0;
    double xInstant = 0;
    double yInstant = 0;
    double zInstant = 0;
};

/// The device is now held another way.
struct OrientationEvent {
    static constexpr std::string_view name = "orientation";

    Orientation type = Orientation::Unknown;
};

/// A device's tilt sensor, which posts both events on the global channel. A desktop has none.
class Accelerometer {
public:
    virtual ~Accelerometer() = default;

    /// For the whole application.
    virtual void setFrequency(double readingsPerSecond) = 0;
    virtual Orientation orientation() const = 0;
};

} // namespace engine
