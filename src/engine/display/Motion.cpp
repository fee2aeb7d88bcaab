/*
 * Records start and end values for the chosen properties of an object and writes blends of them
 * back. Two tables pair each optional field of `Properties` with the way to reach it on the object
 * or its mask, and planning and applying both walk them. A field is set in `start_` exactly when
 * it is set in `end_`, so testing one is enough.
 */
#include "engine/display/Motion.hpp"

#include "engine/display/DisplayObject.hpp"

#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

using Value = std::optional<double> Properties::*;

struct ObjectProperty {
    Value value;
    double (DisplayObject::*read)() const;
    void (DisplayObject::*write)(double);
};

// A mask's values are plain fields, so one reference serves both reading and writing.
struct MaskProperty {
    Value value;
    double& (*field)(Mask&);
};

// The order of the rows is the order in which `apply` calls the setters.
constexpr std::array<ObjectProperty, 8> kObjectProperties{{
    {&Properties::x, &DisplayObject::x, &DisplayObject::setX},
    {&Properties::y, &DisplayObject::y, &DisplayObject::setY},
    {&Properties::width, &DisplayObject::width, &DisplayObject::setWidth},
    {&Properties::height, &DisplayObject::height, &DisplayObject::setHeight},
    {&Properties::xScale, &DisplayObject::xScale, &DisplayObject::setXScale},
    {&Properties::yScale, &DisplayObject::yScale, &DisplayObject::setYScale},
    {&Properties::alpha, &DisplayObject::alpha, &DisplayObject::setAlpha},
    {&Properties::rotation, &DisplayObject::rotation, &DisplayObject::setRotation},
}};

constexpr std::array<MaskProperty, 5> kMaskProperties{{
    {&Properties::maskX, [](Mask& mask) -> double& { return mask.position.x; }},
    {&Properties::maskY, [](Mask& mask) -> double& { return mask.position.y; }},
    {&Properties::maskScaleX, [](Mask& mask) -> double& { return mask.scale.x; }},
    {&Properties::maskScaleY, [](Mask& mask) -> double& { return mask.scale.y; }},
    {&Properties::maskRotation, [](Mask& mask) -> double& { return mask.rotation; }},
}};

} // namespace

Motion Motion::to(const DisplayObject& target, const Properties& values, bool delta) {
    Motion motion;
    const auto plan = [&](Value value, double present) {
        motion.start_.*value = present;
        // For an object at x = 100, a value of 50 ends at 50, or at 150 with `delta`.
        motion.end_.*value = *(values.*value) + (delta ? present : 0);
    };
    for (const auto& [value, read, write] : kObjectProperties) {
        if (values.*value) {
            plan(value, (target.*read)());
        }
    }
    if (target.mask()) {
        // A copy, since the accessors need a mask that is not const and the target is.
        Mask mask = *target.mask();
        for (const auto& [value, field] : kMaskProperties) {
            if (values.*value) {
                plan(value, field(mask));
            }
        }
    }
    return motion;
}

Motion Motion::from(const DisplayObject& target, const Properties& values, bool delta) {
    Motion motion = to(target, values, delta);
    // With x = 100 and a `delta` of 50 this runs from 150 back to 100.
    std::swap(motion.start_, motion.end_);
    return motion;
}

void Motion::apply(DisplayObject& target, double progress) const {
    const auto between = [&](Value value) {
        // Progress is not clamped: below 0 or above 1 it goes beyond the ends, as an overshooting
        // easing needs.
        return std::lerp(*(start_.*value), *(end_.*value), progress);
    };
    for (const auto& [value, read, write] : kObjectProperties) {
        if (end_.*value) {
            (target.*write)(between(value));
        }
    }
    // The mask may have changed since planning. If it is gone its values are skipped; if it came
    // later there are none to write.
    if (Mask* mask = target.mask()) {
        for (const auto& [value, field] : kMaskProperties) {
            if (end_.*value) {
                field(*mask) = between(value);
            }
        }
    }
}

} // namespace engine
