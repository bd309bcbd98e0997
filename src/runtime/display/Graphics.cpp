/*
 * Records drawing calls as a list of shapes and replays them through cairo. Each shape carries a
 * copy of the fill and line style in force when it was added, so styles must be set before the
 * shapes they apply to. Points from moveTo and lineTo gather in a pending path, which becomes a
 * shape when the next style change, shape or moveTo flushes it. Bounds, drawing and hit tests are
 * const and cannot flush, so they treat a pending path of two or more points as a temporary last
 * shape.
 */
#include "runtime/display/Graphics.h"

#include <cmath>
#include <numbers>

#include "runtime/display/CairoPaths.h"

namespace dvk {

namespace {
// Packs the colour as 0xAARRGGBB for the transform, then unpacks it to cairo's 0..1 range. Alpha
// is clamped and rounded: 0.5 gives 127.5 + 0.5 = 128, or 0x80.
void setColor(cairo_t* cr, std::uint32_t rgb, double alpha, const ColorTransform& ct) {
    std::uint32_t a = static_cast<std::uint32_t>(std::clamp(alpha, 0.0, 1.0) * 255.0 + 0.5);
    std::uint32_t c = ct.apply((a << 24) | (rgb & 0xFFFFFF));
    cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                          (c & 0xFF) / 255.0, ((c >> 24) & 0xFF) / 255.0);
}

// Scale-9: corners keep their device size, the middle stretches.
double remap(double v, double lo, double hi, double bLo, double bHi, double s) {
    if (s <= 0) return v;
    double nlo = bLo + (lo - bLo) / s;
    double nhi = bHi - (bHi - hi) / s;
    if (v <= lo) return bLo + (v - bLo) / s;
    if (v >= hi) return bHi - (bHi - v) / s;
    if (hi <= lo) return v;
    return nlo + (v - lo) * (nhi - nlo) / (hi - lo);
}
}  // namespace

double Graphics::Scale9::mapX(double x) const {
    return remap(x, grid.left(), grid.right(), bounds.left(), bounds.right(), sx);
}
double Graphics::Scale9::mapY(double y) const {
    return remap(y, grid.top(), grid.bottom(), bounds.top(), bounds.bottom(), sy);
}

// A pending path is dropped here, not flushed, and both styles are reset, so drawing after a clear
// starts with no fill.
void Graphics::clear() {
    shapes_.clear();
    fill_ = {};
    line_ = {};
    path_.reset();
}

void Graphics::beginFill(std::uint32_t rgb, double alpha) {
    // The flush has to come before fill_ changes, since the pending path takes whatever fill is
    // current when it is stored. The other style setters keep the same order.
    flushPath();
    fill_ = {};
    fill_.kind = FillKind::Solid;
    fill_.rgb = rgb;
    fill_.alpha = alpha;
}

void Graphics::beginGradientFill(std::vector<GradientStop> stops, Point from, Point to) {
    flushPath();
    fill_ = {};
    fill_.kind = FillKind::Gradient;
    fill_.stops = std::move(stops);
    fill_.from = from;
    fill_.to = to;
}

void Graphics::beginBitmapFill(BitmapDataPtr bitmap, const Matrix& matrix, bool repeat,
                               bool smooth) {
    flushPath();
    fill_ = {};
    // Tested before the pointer is moved from on the next line; a null bitmap acts as no fill.
    fill_.kind = bitmap ? FillKind::Bitmap : FillKind::None;
    fill_.bitmap = std::move(bitmap);
    fill_.matrix = matrix;
    fill_.repeat = repeat;
    fill_.smooth = smooth;
}

void Graphics::endFill() {
    flushPath();
    fill_ = {};
}

void Graphics::lineStyle(double thickness, std::uint32_t rgb, double alpha) {
    flushPath();
    // Zero stands for no outline: bounds, render and hit each test for a thickness above 0.
    line_ = {thickness > 0 ? thickness : 0, rgb, alpha};
}

void Graphics::drawRect(double x, double y, double w, double h) {
    flushPath();
    shapes_.push_back({Op::Rect, x, y, w, h, 0, 0, {}, true, fill_, line_});
}

void Graphics::drawRoundRect(double x, double y, double w, double h, double ew, double eh) {
    flushPath();
    // A negative height means the corners use the width for both axes.
    if (eh < 0) eh = ew;
    shapes_.push_back({Op::RoundRect, x, y, w, h, ew, eh, {}, true, fill_, line_});
}

void Graphics::drawCircle(double cx, double cy, double r) {
    drawEllipse(cx - r, cy - r, 2 * r, 2 * r);
}

void Graphics::drawEllipse(double x, double y, double w, double h) {
    flushPath();
    shapes_.push_back({Op::Ellipse, x, y, w, h, 0, 0, {}, true, fill_, line_});
}

void Graphics::drawPolygon(const std::vector<Point>& points) {
    flushPath();
    // Stored polygons have at least two points; bounds and addPath read points[0] unchecked and
    // rely on this.
    if (points.size() < 2) return;
    shapes_.push_back({Op::Poly, 0, 0, 0, 0, 0, 0, points, true, fill_, line_});
}

void Graphics::moveTo(double x, double y) {
    // Each moveTo begins a separate shape, so two outlines drawn one after the other do not cut
    // holes in each other.
    flushPath();
    path_ = std::vector<Point>{{x, y}};
}

void Graphics::lineTo(double x, double y) {
    // A lineTo with no path open starts from the origin.
    if (!path_) path_ = std::vector<Point>{{0, 0}};
    path_->push_back({x, y});
}

void Graphics::flushPath() {
    if (!path_) return;
    auto pts = std::move(*path_);
    // Moving the points out leaves the optional engaged, so it must be reset or the path would
    // still count as open.
    path_.reset();
    if (pts.size() < 2) return;
    // An open path is outlined; with a fill it closes, as the art tools do.
    shapes_.push_back(
        {Op::Poly, 0, 0, 0, 0, 0, 0, std::move(pts), fill_.kind != FillKind::None, fill_, line_});
}

bool Graphics::hasBitmapFill() const {
    if (path_ && fill_.kind == FillKind::Bitmap) return true;
    for (const auto& s : shapes_)
        if (s.fill.kind == FillKind::Bitmap) return true;
    return false;
}

std::optional<Rect> Graphics::opaqueFirstRect() const {
    if (shapes_.empty()) return std::nullopt;
    const Shape& s = shapes_.front();
    if (s.op != Op::Rect || s.fill.kind != FillKind::Solid || s.fill.alpha < 1) return std::nullopt;
    // Negative sizes are turned round: x = 10 with w = -4 gives left 6 and width 4.
    return Rect{std::min(s.x, s.x + s.w), std::min(s.y, s.y + s.h), std::abs(s.w), std::abs(s.h)};
}

Rect Graphics::bounds() const {
    Rect r;
    auto add = [&](const Shape& s) {
        Rect b;
        if (s.op == Op::Poly) {
            double l = s.points[0].x, t = s.points[0].y, rr = l, bb = t;
            for (const auto& p : s.points) {
                l = std::min(l, p.x), t = std::min(t, p.y);
                rr = std::max(rr, p.x), bb = std::max(bb, p.y);
            }
            b = {l, t, rr - l, bb - t};
        } else {
            b = {s.x, s.y, s.w, s.h};
        }
        // The stroke reaches half its thickness beyond the outline. This also keeps flat lines in
        // the union, which ignores empty rectangles: (0,0) to (10,0) with thickness 2 becomes {-1,
        // -1, 12, 2}.
        if (s.line.thickness > 0) {
            double h = s.line.thickness / 2;
            b = {b.x - h, b.y - h, b.width + 2 * h, b.height + 2 * h};
        }
        r = r.united(b);
    };
    for (const auto& s : shapes_) add(s);
    if (path_ && path_->size() >= 2) {
        Shape s{Op::Poly, 0, 0, 0, 0, 0, 0, *path_, fill_.kind != FillKind::None, fill_, line_};
        add(s);
    }
    return r;
}

void Graphics::addPath(cairo_t* cr, const Shape& s, const Scale9* nine) const {
    cairo_new_path(cr);
    switch (s.op) {
        case Op::Rect:
            cairo_rectangle(cr, s.x, s.y, s.w, s.h);
            break;
        case Op::RoundRect:
            addRoundedRectPath(cr, s.x, s.y, s.w, s.h, s.ew / 2, s.eh / 2);
            break;
        case Op::Ellipse:
            // Scaling by zero would give cairo a singular matrix and put the context into an error
            // state.
            if (s.w <= 0 || s.h <= 0) break;
            cairo_save(cr);
            cairo_translate(cr, s.x + s.w / 2, s.y + s.h / 2);
            cairo_scale(cr, s.w / 2, s.h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * std::numbers::pi);
            // Restored before any stroking, so that the line width is not stretched with the unit
            // circle. The arc keeps its shape because cairo transforms points as they are added.
            cairo_restore(cr);
            cairo_close_path(cr);
            break;
        case Op::Poly:
            cairo_move_to(cr, s.points[0].x, s.points[0].y);
            for (std::size_t i = 1; i < s.points.size(); ++i)
                cairo_line_to(cr, s.points[i].x, s.points[i].y);
            if (s.closed) cairo_close_path(cr);
            break;
    }
    if (!nine) return;
    cairo_path_t* path = cairo_copy_path(cr);
    // Each element is a header followed by its points, and header.length counts the header too.
    // Curve control points are remapped like end points; a close-path element has no points and
    // passes through unchanged.
    for (int i = 0; i < path->num_data; i += path->data[i].header.length) {
        for (int j = 1; j < path->data[i].header.length; ++j) {
            auto& p = path->data[i + j].point;
            p.x = nine->mapX(p.x);
            p.y = nine->mapY(p.y);
        }
    }
    cairo_new_path(cr);
    cairo_append_path(cr, path);
    cairo_path_destroy(path);
}

void Graphics::render(cairo_t* cr, const ColorTransform& colors) const {
    render(cr, colors, nullptr);
}

void Graphics::render(cairo_t* cr, const ColorTransform& colors, const Scale9* nine) const {
    auto drawOne = [&](const Shape& s) {
        addPath(cr, s, nine);
        const Fill& f = s.fill;
        if (f.kind != FillKind::None && s.closed) {
            cairo_pattern_t* pat = nullptr;
            if (f.kind == FillKind::Solid) {
                setColor(cr, f.rgb, f.alpha, colors);
            } else if (f.kind == FillKind::Gradient) {
                pat = cairo_pattern_create_linear(f.from.x, f.from.y, f.to.x, f.to.y);
                for (const auto& st : f.stops) {
                    std::uint32_t a =
                        static_cast<std::uint32_t>(std::clamp(st.alpha, 0.0, 1.0) * 255 + 0.5);
                    std::uint32_t c = colors.apply((a << 24) | (st.color & 0xFFFFFF));
                    cairo_pattern_add_color_stop_rgba(pat, st.ratio, ((c >> 16) & 0xFF) / 255.0,
                                                      ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0,
                                                      ((c >> 24) & 0xFF) / 255.0);
                }
                cairo_set_source(cr, pat);
            } else if (f.kind == FillKind::Bitmap && !f.bitmap->disposed()) {
                pat = cairo_pattern_create_for_surface(f.bitmap->surface());
                cairo_matrix_t m{f.matrix.a, f.matrix.b,  f.matrix.c,
                                 f.matrix.d, f.matrix.tx, f.matrix.ty};
                // Cairo wants the map from shape space to the pattern, while the fill stores
                // bitmap to shape. With a fill scale of 2, shape x = 10 must read bitmap x = 5.
                cairo_matrix_invert(&m);
                cairo_pattern_set_matrix(pat, &m);
                cairo_pattern_set_extend(pat, f.repeat ? CAIRO_EXTEND_REPEAT : CAIRO_EXTEND_NONE);
                cairo_pattern_set_filter(pat, f.smooth ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
                cairo_set_source(cr, pat);
            }
            // A disposed bitmap leaves pat null. Filling anyway would paint with the source left
            // by an earlier shape; the outline below is still drawn.
            if (f.kind != FillKind::Bitmap || pat) {
                cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                if (f.kind == FillKind::Bitmap && colors.alphaMultiplier < 1) {
                    // cairo_fill takes no extra alpha, so the bitmap is painted through a clip of
                    // the path. The restore lifts the clip, but the path is not part of the saved
                    // state and remains for the stroke.
                    cairo_save(cr);
                    cairo_clip_preserve(cr);
                    cairo_paint_with_alpha(cr, colors.alphaMultiplier);
                    cairo_restore(cr);
                } else {
                    cairo_fill_preserve(cr);
                }
            }
            // cairo_set_source took its own reference, so this releases just ours.
            if (pat) cairo_pattern_destroy(pat);
        }
        if (s.line.thickness > 0) {
            setColor(cr, s.line.rgb, s.line.alpha, colors);
            cairo_set_line_width(cr, s.line.thickness);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    };
    for (const auto& s : shapes_) drawOne(s);
    if (path_ && path_->size() >= 2)
        drawOne({Op::Poly, 0, 0, 0, 0, 0, 0, *path_, fill_.kind != FillKind::None, fill_, line_});
}

bool Graphics::hit(Point p) const {
    bool pending = path_ && path_->size() >= 2;
    if (shapes_.empty() && !pending) return false;
    // One pixel is enough, as cairo's in-fill and in-stroke tests work on the geometry and ignore
    // surface size and clip.
    static cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
    cairo_t* cr = cairo_create(scratch);
    auto hitOne = [&](const Shape& s) {
        addPath(cr, s, nullptr);
        // Alpha plays no part here: a fill with alpha 0 still catches the point, and a bitmap fill
        // counts over its whole outline.
        if (s.fill.kind != FillKind::None && s.closed) {
            cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
            if (cairo_in_fill(cr, p.x, p.y)) return true;
        }
        if (s.line.thickness > 0) {
            cairo_set_line_width(cr, s.line.thickness);
            if (cairo_in_stroke(cr, p.x, p.y)) return true;
        }
        return false;
    };
    bool in = false;
    // The assignment is intended; the loop stops at the first shape that is hit.
    for (const auto& s : shapes_)
        if ((in = hitOne(s))) break;
    // The path still being drawn counts as drawn.
    if (!in && pending)
        in = hitOne(
            {Op::Poly, 0, 0, 0, 0, 0, 0, *path_, fill_.kind != FillKind::None, fill_, line_});
    cairo_destroy(cr);
    return in;
}

}  // namespace dvk
