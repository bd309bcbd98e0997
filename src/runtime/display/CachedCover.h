// Where a cached surface painted again as it is hides everything below it
// with opaque pixels: the stage need not clear what such a backdrop covers,
// and the renderer copies those pixels instead of blending them.
#pragma once

#include <cairo.h>

#include <optional>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace dvk {

// The largest rectangle of an ARGB32 surface whose pixels are all opaque, in
// the surface's pixels; std::nullopt when there is none.
std::optional<Rect> opaqueRectangle(cairo_surface_t* surface);

// The device area that a cached object, placed at `device`, covers with
// opaque pixels when the renderer paints its kept surface as it is there (a
// whole surface, nothing below it changed, the same scale, no colour change);
// std::nullopt otherwise. Finds the surface's opaque rectangle once.
std::optional<Rect> cachedOpaqueCover(const DisplayObject& obj, const Matrix& device);

// True when the opaque rectangle already found for the current surface of
// `cache`, painted with its corner at (ox, oy), holds `area`.
bool coversOpaquely(const DisplayObject::SurfaceCache& cache, double ox, double oy,
                    const Rect& area);

}  // namespace dvk
