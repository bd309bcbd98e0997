/*
 * Appends a rectangle outline, with rounded corners where both radii are positive, to the
 * context's current path, leaving painting to the caller.
 */
#include "runtime/display/CairoPaths.h"

#include <algorithm>
#include <numbers>

namespace dvk {

void addRoundedRectPath(cairo_t* cr, double x, double y, double w, double h, double rx, double ry) {
    rx = std::min(rx, w / 2);
    ry = std::min(ry, h / 2);
    if (rx <= 0 || ry <= 0) {
        cairo_rectangle(cr, x, y, w, h);
        return;
    }
    constexpr double quarter = std::numbers::pi / 2;
    auto corner = [&](double cx, double cy, double a0) {
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_scale(cr, rx, ry);
        // A unit arc under the scale gives the ellipse; cairo_arc also draws the straight edge
        // from the previous corner's end.
        cairo_arc(cr, 0, 0, 1, a0, a0 + quarter);
        cairo_restore(cr);
    };
    corner(x + w - rx, y + ry, -quarter);
    corner(x + w - rx, y + h - ry, 0);
    corner(x + rx, y + h - ry, quarter);
    corner(x + rx, y + ry, std::numbers::pi);
    cairo_close_path(cr);
}

}  // namespace dvk
