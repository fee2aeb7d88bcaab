/*
 * Combines limb poses and turns them into SVG transforms. A limb has a single pivot, so after
 * add() the summed turn and scale happen about the one given last.
 */
#include "image/Pose.hpp"

#include <fmt/format.h>

namespace bake {

void LimbPose::add(const LimbPose& other) {
    move = {move.x + other.move.x, move.y + other.move.y};
    rotate += other.rotate;
    scale = {scale.x * other.scale.x, scale.y * other.scale.y};
    pivot = other.pivot ? other.pivot : pivot;
    show = other.show ? other.show : show;
    opacity = other.opacity ? other.opacity : opacity;
    for (const auto& [name, value] : other.attributes) {
        attributes[name] = value;
    }
}

bool LimbPose::transforms() const {
    return move.x != 0 || move.y != 0 || rotate != 0 || scale.x != 1 || scale.y != 1;
}

// SVG applies these from right to left. A pivot of (10, 20) and a move of (5, 0) give translate(15
// 20) in front and translate(-10 -20) at the end.
std::string LimbPose::transform(Point defaultPivot) const {
    const Point about = pivot.value_or(defaultPivot);
    return fmt::format("translate({} {}) rotate({}) scale({} {}) translate({} {})",
                       about.x + move.x, about.y + move.y, rotate, scale.x, scale.y, -about.x,
                       -about.y);
}

void addPose(Pose& pose, const Pose& other) {
    for (const auto& [id, limb] : other) {
        // A limb that is new to `pose` starts out neutral, so adding to it yields the other limb
        // unchanged.
        pose[id].add(limb);
    }
}

} // namespace bake
