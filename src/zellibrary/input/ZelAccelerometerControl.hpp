#pragma once

#include "engine/core/Geometry.hpp"
#include "engine/core/Handle.hpp"
#include "engine/device/Accelerometer.hpp"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {
class EventChannel;
}

namespace zel {

struct UiContext;

/// On the global channel, for each reading. Its x and y values are along the screen's axes,
/// calibrated and multiplied by the gains; its z values are the device's own.
struct AccelerometerControlEvent : engine::AccelerometerEvent {
    static constexpr std::string_view name = "accelerometerControl";

    double x = 0;
    double y = 0;
    /// The sums of all instant values so far.
    double xGravityTotal = 0;
    double yGravityTotal = 0;
};

/// Turns the tilt of the device into a position within a rectangle.
class ZelAccelerometerControl {
public:
    struct Options {
        /// The rectangle; by default the screen.
        std::optional<double> xMin;
        std::optional<double> xMax;
        std::optional<double> yMin;
        std::optional<double> yMax;
        /// Gains. At 1, half of gravity along an axis reaches the edge.
        double xAcceleration = 1;
        double yAcceleration = 1;
        double frequency = 10; ///< Readings per second, for the whole application.
        /// The first stands in when the device is held in none of them.
        std::vector<engine::Orientation> suportedOrientations{
            engine::Orientation::Portrait, engine::Orientation::PortraitUpsideDown};
    };

    struct Tilt {
        engine::Vec2 gravity;
        engine::Vec2 instant;
    };

    /// `sensor` is null on a device without one, where the position stays in the centre. Throws
    /// when no orientation is supported.
    ZelAccelerometerControl(UiContext& ui, engine::Accelerometer* sensor, Options options);
    ZelAccelerometerControl(const ZelAccelerometerControl&) = delete;
    ZelAccelerometerControl& operator=(const ZelAccelerometerControl&) = delete;

    void activate();
    void deactivate();
    /// Makes the last reading the neutral one.
    void calibrate() { neutral_ = lastReading_; }
    /// Puts the position in the centre.
    void initialize() { position_ = bounds_.center(); }
    /// Ignores an orientation that is not supported, or in which the device lies flat.
    void setOrientation(engine::Orientation orientation);

    engine::Vec2 position() const { return position_; }
    /// As last posted.
    const Tilt& tilt() const { return tilt_; }
    engine::Vec2 gravityTotal() const { return gravityTotal_; }
    /// The last reading along the screen's axes, before the calibration and the gains; zero
    /// before the first.
    engine::Vec2 accelerometerGravity() const { return lastReading_.gravity; }
    engine::Vec2 accelerometerInstant() const { return lastReading_.instant; }
    /// What the calibration adds to each reading along the screen's axes.
    engine::Vec2 gravityOffset() const { return -neutral_.gravity; }
    engine::Vec2 instantOffset() const { return -neutral_.instant; }

    /// Maps a reading onto the screen's axes, and remembers it for `calibrate`.
    Tilt getGravityForEvent(const engine::AccelerometerEvent& reading);

private:
    bool supports(engine::Orientation orientation) const;
    void onAccelerate(const engine::AccelerometerEvent& reading);

    engine::EventChannel& events_;
    engine::Bounds bounds_;
    engine::Vec2 gain_; ///< With the sign that turns the device's upward y into the screen's.
    std::vector<engine::Orientation> suportedOrientations_;
    bool swapsAxes_ = false;
    double sign_ = 1;
    Tilt lastReading_; ///< With its axes swapped, and otherwise raw; so is `neutral_`.
    Tilt neutral_;
    Tilt tilt_;
    engine::Vec2 position_;
    engine::Vec2 gravityTotal_;
    engine::Subscription readings_;
    engine::Subscription orientations_;
};

} // namespace zel
