/*
 * Maps tween progress to eased progress with stateless formulas that run from 0 at t = 0 to 1 at t
 * = 1.
 */
#include "runtime/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace dvk::ease {

double linear(double t) {
    return t;
}
double quadIn(double t) {
    return t * t;
}
double quadOut(double t) {
    return -t * (t - 2);
}
// Two half-curves that meet at 0.5: 0.25 gives 0.125, 0.75 gives 0.875.
double quadInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t;
    t -= 1;
    return -0.5 * (t * (t - 2) - 1);
}
double quartOut(double t) {
    t -= 1;
    return -(t * t * t * t - 1);
}
double quintIn(double t) {
    return t * t * t * t * t;
}
double quintOut(double t) {
    t -= 1;
    return t * t * t * t * t + 1;
}
double quintInOut(double t) {
    t *= 2;
    if (t < 1) return 0.5 * t * t * t * t * t;
    t -= 2;
    return 0.5 * (t * t * t * t * t + 2);
}
double sineIn(double t) {
    return 1 - std::cos(std::numbers::pi / 2 * t);
}
double sineOut(double t) {
    return std::sin(std::numbers::pi / 2 * t);
}
double sineInOut(double t) {
    return -0.5 * (std::cos(std::numbers::pi * t) - 1);
}
double bounceOut(double t) {
    if (t < 1 / 2.75) return 7.5625 * t * t;
    if (t < 2 / 2.75) {
        t -= 1.5 / 2.75;
        return 7.5625 * t * t + 0.75;
    }
    if (t < 2.5 / 2.75) {
        t -= 2.25 / 2.75;
        return 7.5625 * t * t + 0.9375;
    }
    t -= 2.625 / 2.75;
    return 7.5625 * t * t + 0.984375;
}

double circOut(double t) {
    const double u = t - 1;
    // The max keeps a t slightly below 0 from taking the root of a negative number.
    return std::sqrt(std::max(0.0, 1 - u * u));
}

}  // namespace dvk::ease
