#pragma once
// Path helpers shared by shapes and masks.

#include <cairo.h>

namespace dvk {

// Adds a rectangle with elliptic corners of radii (rx, ry), clamped to half
// the size; with a radius of zero or less it is a plain rectangle.
void addRoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry);

}  // namespace dvk
