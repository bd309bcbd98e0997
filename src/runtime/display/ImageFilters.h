#pragma once
// Pixel operations on ARGB32 image surfaces (premultiplied): colour
// transforms, colour matrices, and the blur-and-tint filters.

#include <cairo.h>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Filter.h"

namespace dvk {

void applyColorTransform(cairo_surface_t* s, const ColorTransform& ct);
void applyColorMatrix(cairo_surface_t* s, const ColorMatrixFilter& f);
void applyGlow(cairo_surface_t* s, const GlowFilter& f);
void applyDropShadow(cairo_surface_t* s, const DropShadowFilter& f);
void applyFilter(cairo_surface_t* s, const Filter& f);
// How far a filter reaches beyond the drawn pixels.
double filterReach(const Filter& f);

}  // namespace dvk
