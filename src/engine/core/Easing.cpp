#include "engine/core/Easing.hpp"

#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kOvershoot = 1.70158; ///< Goes a tenth beyond the end.
constexpr double kElasticPeriod = 0.3;
/// Each half of an in-out curve is squeezed, which these make up for.
constexpr double kInOutOvershoot = kOvershoot * 1.525;
constexpr double kInOutElasticPeriod = kElasticPeriod * 1.5;

/// The curve run backwards and upside down: "out" from "in", and the other way round.
double mirrored(Easing curve, double t) {
    return 1 - curve(1 - t);
}

/// `in` for the first half, its mirror image for the second.
double inThenOut(Easing in, double t) {
    return t < 0.5 ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

double elastic(double t, double period) {
    if (t <= 0 || t >= 1) {
        return t <= 0 ? 0 : 1;
    }
    return -inExpo(t) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

double back(double t, double overshoot) {
    return t * t * (t + overshoot * (t - 1));
}

} // namespace

double linear(double t) {
    return t;
}

double inQuad(double t) {
    return t * t;
}

double outQuad(double t) {
    return mirrored(inQuad, t);
}

double inOutQuad(double t) {
    return inThenOut(inQuad, t);
}

double inCubic(double t) {
    return t * t * t;
}

double outCubic(double t) {
    return mirrored(inCubic, t);
}

double inOutCubic(double t) {
    return inThenOut(inCubic, t);
}

double inQuart(double t) {
    return t * t * t * t;
}

double outQuart(double t) {
    return mirrored(inQuart, t);
}

double inOutQuart(double t) {
    return inThenOut(inQuart, t);
}

double inQuint(double t) {
    return t * t * t * t * t;
}

double outQuint(double t) {
    return mirrored(inQuint, t);
}

double inOutQuint(double t) {
    return inThenOut(inQuint, t);
}

double inExpo(double t) {
    return t <= 0 ? 0 : std::exp2(10 * (t - 1));
}

double outExpo(double t) {
    return mirrored(inExpo, t);
}

double inOutExpo(double t) {
    return inThenOut(inExpo, t);
}

double inSine(double t) {
    return 1 - std::sin((1 - t) * kPi / 2);
}

double outSine(double t) {
    return mirrored(inSine, t);
}

double inOutSine(double t) {
    return inThenOut(inSine, t);
}

double inCirc(double t) {
    return 1 - std::sqrt(1 - t * t);
}

double outCirc(double t) {
    return mirrored(inCirc, t);
}

double inOutCirc(double t) {
    return inThenOut(inCirc, t);
}

double inElastic(double t) {
    return elastic(t, kElasticPeriod);
}

double outElastic(double t) {
    return mirrored(inElastic, t);
}

double inOutElastic(double t) {
    return inThenOut([](double half) { return elastic(half, kInOutElasticPeriod); }, t);
}

double inBack(double t) {
    return back(t, kOvershoot);
}

double outBack(double t) {
    return mirrored(inBack, t);
}

double inOutBack(double t) {
    return inThenOut([](double half) { return back(half, kInOutOvershoot); }, t);
}

double inBounce(double t) {
    return mirrored(outBounce, t);
}

double outBounce(double t) {
    // A fall and three bounces, each a parabola half as wide as the one before.
    const double x = 2.75 * t;
    const auto arc = [x](double middle, double halfWidth) {
        return 1 + (x - middle) * (x - middle) - halfWidth * halfWidth;
    };
    if (x < 1) {
        return arc(0, 1);
    }
    if (x < 2) {
        return arc(1.5, 0.5);
    }
    return x < 2.5 ? arc(2.25, 0.25) : arc(2.625, 0.125);
}

double inOutBounce(double t) {
    return inThenOut(inBounce, t);
}

} // namespace engine::easing
