#pragma once

#include "image/Geometry.hpp"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace bake {

/// How one limb differs from the way it is drawn: scaled, then turned about its pivot, then moved.
struct LimbPose {
    Point move;
    double rotate = 0; ///< Degrees, clockwise.
    Point scale{1, 1};
    std::optional<Point> pivot;
    std::optional<bool> show;
    std::optional<double> opacity;
    std::map<std::string, std::string> attributes;

    /// Moves and turns add up and scales multiply; for the rest, `other` wins.
    void add(const LimbPose& other);

    bool transforms() const;

    /// The SVG transform; `defaultPivot` serves when the pose names none.
    std::string transform(Point defaultPivot) const;
};

/// Limb poses by element id.
using Pose = std::map<std::string, LimbPose>;

/// Stands for the whole figure in a pose.
inline constexpr std::string_view kWholeFigure = "*";

void addPose(Pose& pose, const Pose& other);

} // namespace bake
