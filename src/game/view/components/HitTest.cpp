/*
 * Tests display objects for overlap or a covered point, mostly by painting them into small
 * pictures and reading alpha bytes. The object tests intersect the stage bounds, draw both objects
 * over just that area and scan the two pictures together. The point tests paint one picture the
 * size of the object's bounds and look up a single pixel. Pixel (0, 0) stands for the corner of
 * the tested area, so a pixel index divided by the accuracy, plus that corner, is a stage
 * position.
 */
#include "game/view/components/HitTest.h"

#include <cmath>
#include <cstdint>

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Shape.h"

namespace dvk {

namespace {

bool onStage(const DisplayObject& o) {
    return o.stage() != nullptr;
}

void checkAccuracy(double accuracy) {
    // Written as a negated comparison because a NaN fails every ordering test and must be refused
    // too.
    if (!(accuracy > 0)) throw HitTestAccuracyError();
}

// The alpha byte of a pixel of a cairo ARGB32 picture (premultiplied or
// not, the alpha is the same).
std::uint8_t alphaAt(cairo_surface_t* s, int x, int y) {
    // The stride counts bytes and may include padding, so the row is found in bytes before the
    // cast to 32-bit pixels.
    const unsigned char* row =
        cairo_image_surface_get_data(s) + y * cairo_image_surface_get_stride(s);
    return static_cast<std::uint8_t>(reinterpret_cast<const std::uint32_t*>(row)[x] >> 24);
}

// A transparent picture of the area with the object drawn into it.
BitmapDataPtr drawn(const DisplayObject& object, const Rect& area, double accuracy, int w, int h) {
    BitmapDataPtr picture = BitmapData::create(w, h, 0);
    picture->draw(object, HitTest::drawTransform(object, area, accuracy));
    return picture;
}

// Whether the pixel under a stage point is fully covered, in a picture of
// `area` drawn at `accuracy`.
bool opaqueAt(const BitmapData& picture, const Rect& area, double accuracy, double x, double y) {
    // floor, not a bare cast, which would turn -0.3 into 0 and accept a point just outside the
    // area. With area.x 10 and accuracy 0.5, x 17 gives 3.5 and so pixel 3.
    const int px = static_cast<int>(std::floor((x - area.x) * accuracy));
    const int py = static_cast<int>(std::floor((y - area.y) * accuracy));
    if (px < 0 || py < 0 || px >= picture.width() || py >= picture.height()) return false;
    // Cairo requires a flush before the image data is read directly.
    cairo_surface_flush(picture.surface());
    return alphaAt(picture.surface(), px, py) == 0xFF;
}

}  // namespace

Matrix HitTest::drawTransform(const DisplayObject& object, const Rect& area, double accuracy) {
    // The object goes to stage space, then the area's corner moves to the origin, and scaling
    // comes last: with area.x 100 and accuracy 2, stage x 103 lands on pixel 6.
    Matrix m = Matrix::translation(-area.x, -area.y) * object.concatenatedMatrix();
    if (accuracy != 1) m = Matrix::scaling(accuracy, accuracy) * m;
    return m;
}

Rect HitTest::intersectionRectangle(const DisplayObject& a, const DisplayObject& b) {
    if (!onStage(a) || !onStage(b) || a.stage() != b.stage()) return {};
    const Rect ra = a.getBounds(nullptr), rb = b.getBounds(nullptr);
    if (!ra.intersects(rb)) return {};
    const double x = std::max(ra.x, rb.x), y = std::max(ra.y, rb.y);
    return {x, y, std::min(ra.right(), rb.right()) - x, std::min(ra.bottom(), rb.bottom()) - y};
}

Rect HitTest::complexIntersectionRectangle(const DisplayObject& a, const DisplayObject& b,
                                           double accuracy) {
    checkAccuracy(accuracy);
    const Rect r = intersectionRectangle(a, b);
    // An overlap smaller than one test pixel counts as none: a width of 1.5 at accuracy 0.5 is
    // 0.75 pixels. This also keeps w and h at 1 or more.
    if (r.empty() || r.width * accuracy < 1 || r.height * accuracy < 1) return {};
    const int w = static_cast<int>(r.width * accuracy), h = static_cast<int>(r.height * accuracy);
    BitmapDataPtr pa = drawn(a, r, accuracy, w, h);
    BitmapDataPtr pb = drawn(b, r, accuracy, w, h);
    cairo_surface_flush(pa->surface());
    cairo_surface_flush(pb->surface());
    // Both masks at once: where each object drew anything.
    int left = w, top = h, right = -1, bottom = -1;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            if (alphaAt(pa->surface(), x, y) && alphaAt(pb->surface(), x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    // right leaves its starting -1 only when a shared pixel is found.
    if (right < 0) return {};
    // Both edges are inclusive, hence the + 1. Columns 2 to 5 at accuracy 0.5 with r.x 10 give x
    // 14 and width 8.
    return {left / accuracy + r.x, top / accuracy + r.y, (right - left + 1) / accuracy,
            (bottom - top + 1) / accuracy};
}

bool HitTest::complexHitTestObject(const DisplayObject& a, const DisplayObject& b,
                                   double accuracy) {
    return complexIntersectionRectangle(a, b, accuracy).width != 0;
}

bool HitTest::complexHitTestPoint(const DisplayObject& object, double x, double y,
                                  double accuracy) {
    // Unlike the object tests, the point tests answer false to a bad accuracy instead of throwing.
    if (!(accuracy > 0) || !onStage(object)) return false;
    const Rect b = object.getBounds(nullptr);
    const int w = static_cast<int>(b.width * accuracy), h = static_cast<int>(b.height * accuracy);
    if (w < 1 || h < 1) return false;
    return opaqueAt(*drawn(object, b, accuracy, w, h), b, accuracy, x, y);
}

bool HitTest::complexHitTestPointBigButton(const DisplayObject& object, double x, double y,
                                           double accuracy) {
    if (!(accuracy > 0) || !onStage(object)) return false;
    const Rect b = object.getBounds(nullptr);
    if (!b.contains(x, y)) return false;
    const int w = static_cast<int>(b.width * accuracy), h = static_cast<int>(b.height * accuracy);
    // A box 100 wide gives radius 42; one of 16 or less leaves no disc and never hits. The object
    // itself is not drawn, so its own transparent parts do not matter.
    const double radius = b.width / 2 - 8;
    if (w < 1 || h < 1 || radius <= 0) return false;
    auto disc = std::make_shared<Shape>();
    disc->graphics().beginFill(0xFFFFFF);
    disc->graphics().drawCircle(b.width / 2, b.height / 2, radius);
    disc->graphics().endFill();
    BitmapDataPtr picture = BitmapData::create(w, h, 0);
    picture->draw(*disc, Matrix::scaling(accuracy, accuracy));
    return opaqueAt(*picture, b, accuracy, x, y);
}

bool HitTest::normalHitTestPoint(const DisplayObject& object, double x, double y) {
    // Every pixel of the object's picture counts, transparent ones too.
    const Point p = object.parent() ? object.parent()->globalToLocal(Point{x, y}) : Point{x, y};
    return Rect{object.x(), object.y(), object.width(), object.height()}.contains(p.x, p.y);
}

}  // namespace dvk
