#pragma once
// Exact overlap and point tests by drawing display objects into off-screen
// pictures. Points are in stage coordinates. The accuracy is the number of
// test pixels per unit of length (1 full size, 0.5 half resolution). The
// bounding boxes are compared first, so separate objects cost no drawing;
// objects that are on no stage never meet.

#include <stdexcept>

#include "runtime/display/DisplayObject.h"
#include "runtime/display/Geometry.h"

namespace dvk {

// An accuracy of 0 or less (or not a number) in the object tests.
class HitTestAccuracyError : public std::invalid_argument {
public:
    static constexpr int ERROR_ID = 5001;
    HitTestAccuracyError()
        : std::invalid_argument("ArgumentError: Error #5001: Invalid value for accuracy") {}
    int errorID() const { return ERROR_ID; }
};

class HitTest {
public:
    HitTest() = delete;

    // The overlap of the two objects' bounds in stage space; empty (0, 0, 0,
    // 0) when they do not overlap or either is on no stage.
    static Rect intersectionRectangle(const DisplayObject& a, const DisplayObject& b);
    // The box around the pixels that both objects cover (any alpha), in
    // stage space; empty when none. Throws HitTestAccuracyError.
    static Rect complexIntersectionRectangle(const DisplayObject& a, const DisplayObject& b,
                                             double accuracy = 1);
    // Some pixel is covered by both objects. Throws HitTestAccuracyError.
    static bool complexHitTestObject(const DisplayObject& a, const DisplayObject& b,
                                     double accuracy = 1);
    // The object is fully opaque at the point.
    static bool complexHitTestPoint(const DisplayObject& object, double x, double y,
                                    double accuracy = 1);
    // The point lies in a disc 8 units inside the object's box edge.
    static bool complexHitTestPointBigButton(const DisplayObject& object, double x, double y,
                                             double accuracy = 1);
    // The point lies in the object's rectangle (its position and size in its
    // parent), transparent parts included.
    static bool normalHitTestPoint(const DisplayObject& object, double x, double y);

    // The transform that draws the object into a test picture whose origin
    // is at `area`'s corner, at `accuracy` pixels per unit.
    static Matrix drawTransform(const DisplayObject& object, const Rect& area, double accuracy);
};

}  // namespace dvk
