#pragma once
// Easing functions: progress 0..1 in, eased progress out.

#include <functional>

namespace dvk {

using EaseFunction = std::function<double(double)>;

namespace ease {
double linear(double t);
double quadIn(double t);
double quadOut(double t);
double quadInOut(double t);
double quartOut(double t);
double quintIn(double t);
double quintOut(double t);
double quintInOut(double t);
double sineIn(double t);
double sineOut(double t);
double sineInOut(double t);
double bounceOut(double t);
// Fast at first, easing into the end along a quarter circle.
double circOut(double t);
}  // namespace ease

}  // namespace dvk
