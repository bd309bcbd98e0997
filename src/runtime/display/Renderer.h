#pragma once
// Draws a display tree with cairo. The same code path serves the stage's
// frame and off-screen drawing into a BitmapData. Alpha and colour
// transforms concatenate down the tree and apply to each leaf; masks clip;
// filters and cache-as-bitmap draw the subtree into a surface of their own.
// Invisible objects and objects outside the clip are skipped.

#include <cairo.h>

#include "runtime/display/ColorTransform.h"
#include "runtime/display/Geometry.h"
#include "runtime/display/Graphics.h"

namespace dvk {

class DisplayObject;

struct RenderContext {
    cairo_t* cr = nullptr;
    Matrix matrix;          // local to device
    ColorTransform colors;  // concatenated, alpha included
    Rect clip;              // device area being drawn (culling)
    // The device area that can show (empty: the clip). Wider than the clip
    // when only a damaged part is redrawn; surfaces kept for later frames
    // are cut to it.
    Rect view;
    bool smoothing = true;  // off: bitmaps are drawn nearest-neighbour
    // Leaves that keep their drawing (see DisplayObject::keepsDrawing) are
    // copied from it: on for the stage's frames, off for one-off drawing.
    bool keepLeaves = false;
    // Scale-9 of the parent, for shapes placed in a scale-9 clip.
    const Graphics::Scale9* nine = nullptr;
    const Graphics::Scale9* childNine = nullptr;
};

struct RenderStats {
    int drawn = 0;   // leaves drawn
    int culled = 0;  // objects skipped as invisible or outside
    int cached = 0;  // cached surfaces reused
};

class Renderer {
public:
    // Draws `obj` with its own transform under `parent` (the transform of
    // the space `obj` lives in).
    void draw(const DisplayObject& obj, const RenderContext& parent);
    // Draws the content of `obj` without its own transform, position or
    // alpha (BitmapData::draw).
    void drawContent(const DisplayObject& obj, const RenderContext& ctx);

    RenderStats stats;

private:
    void drawFiltered(const DisplayObject& obj, RenderContext& ctx);
    // Paints a leaf from the pixels it drew last time, drawing them first
    // when they are missing or stale; false when the leaf is better drawn
    // directly (too large).
    bool drawKept(const DisplayObject& obj, const RenderContext& ctx);
    // Brings a cut cached surface moved by whole pixels to the new place
    // (ox, oy, w by h device pixels) by shifting what it holds and drawing
    // the uncovered bands; false when nothing of it can be kept.
    bool reuseMoved(const DisplayObject& obj, const RenderContext& ctx, int ox, int oy, int w,
                    int h, bool whole);
};

}  // namespace dvk
