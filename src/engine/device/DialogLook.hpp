#pragma once

#include "engine/core/Color.hpp"
#include "engine/core/Geometry.hpp"

namespace engine {

class Group;
class Rect;

/// What alerts and the activity indicator have in common.
namespace dialog {

inline constexpr Color kInk{59, 35, 20};
inline constexpr double kOutlineWidth = 1.5;

/// Dims the whole screen and takes every touch.
void addBackdrop(Group& parent);
/// A cream board in a wooden frame, with a shadow.
void addBoard(Group& parent, const Bounds& bounds);

Rect& addPlate(Group& parent, const Bounds& bounds, double cornerRadius, Color color);
Rect& addOutlinedPlate(Group& parent, const Bounds& bounds, double cornerRadius, Color color);

} // namespace dialog
} // namespace engine
