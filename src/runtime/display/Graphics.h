#pragma once
// Vector drawing commands kept by a Shape or Sprite and replayed on every
// draw: fills (solid, linear gradient with alpha stops, repeating bitmap),
// outlines, rectangles, rounded rectangles, circles, ellipses, polygons.

#include <cairo.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "runtime/display/BitmapData.h"
#include "runtime/display/ColorTransform.h"
#include "runtime/display/Geometry.h"

namespace dvk {

struct GradientStop {
    double ratio;         // 0..1 along the gradient
    std::uint32_t color;  // 0xRRGGBB
    double alpha;
};

class Graphics {
public:
    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    // A linear gradient from (x0, y0) to (x1, y1) in local coordinates.
    void beginGradientFill(std::vector<GradientStop> stops, Point from, Point to);
    // A bitmap fill, placed by `matrix`, repeating when `repeat` is set.
    void beginBitmapFill(BitmapDataPtr bitmap, const Matrix& matrix = {}, bool repeat = true,
                         bool smooth = false);
    void endFill();
    // An outline for the shapes that follow; thickness 0 or less removes it.
    void lineStyle(double thickness, std::uint32_t rgb = 0, double alpha = 1);

    void drawRect(double x, double y, double w, double h);
    // Corners are quarter ellipses of the given full width and height.
    void drawRoundRect(double x, double y, double w, double h, double ellipseW,
                       double ellipseH = -1);
    void drawCircle(double cx, double cy, double r);
    void drawEllipse(double x, double y, double w, double h);
    void drawPolygon(const std::vector<Point>& points);
    void moveTo(double x, double y);
    void lineTo(double x, double y);

    bool empty() const { return shapes_.empty() && !(path_ && path_->size() >= 2); }
    // True when a shape is filled with a bitmap (whose pixels may change
    // under it).
    bool hasBitmapFill() const;
    // The rectangle the first shape fills with one opaque colour, covering
    // whatever lies below it there; none when the first shape is another kind.
    std::optional<Rect> opaqueFirstRect() const;
    Rect bounds() const;
    // Draws the shapes with the colours transformed.
    void render(cairo_t* cr, const ColorTransform& colors) const;
    // True when a point lies in a fill or on an outline.
    bool hit(Point p) const;

    // A scale-9 grid in force while drawing: the geometry is remapped so
    // that what lies outside the grid keeps its size under the scale.
    struct Scale9 {
        Rect grid;
        Rect bounds;
        double sx = 1, sy = 1;
        // Where a local coordinate goes so that, once scaled by (sx, sy),
        // the parts outside the grid keep their size.
        double mapX(double x) const;
        double mapY(double y) const;
    };
    void render(cairo_t* cr, const ColorTransform& colors, const Scale9* nine) const;

private:
    enum class FillKind { None, Solid, Gradient, Bitmap };
    struct Fill {
        FillKind kind = FillKind::None;
        std::uint32_t rgb = 0;
        double alpha = 1;
        std::vector<GradientStop> stops;
        Point from, to;
        BitmapDataPtr bitmap;
        Matrix matrix;
        bool repeat = true, smooth = false;
    };
    struct Line {
        double thickness = 0;
        std::uint32_t rgb = 0;
        double alpha = 1;
    };
    enum class Op { Rect, RoundRect, Ellipse, Poly };
    struct Shape {
        Op op;
        double x = 0, y = 0, w = 0, h = 0, ew = 0, eh = 0;
        std::vector<Point> points;
        bool closed = true;
        Fill fill;
        Line line;
    };
    // (what empty() reads comes first)
    std::vector<Shape> shapes_;
    std::optional<std::vector<Point>> path_;
    Fill fill_;
    Line line_;
    void flushPath();
    void addPath(cairo_t* cr, const Shape& s, const Scale9* nine) const;
};

}  // namespace dvk
