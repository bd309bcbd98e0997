#pragma once
// A background panel drawn in code for an office count: a rounded frame of
// four nested one-pixel outlines over a filled body, and an inner panel. The
// office staff screen does not place it; it lays its cells four to a row.

#include "runtime/display/DisplayContainer.h"

namespace dvk {

class GovermentDynamicBg : public DisplayContainer {
public:
    struct Size {
        double width, height;
        int perRow;
        bool operator==(const Size&) const = default;
    };
    // The panel size and cells per row that go with an office count.
    static Size sizeFor(int offices);

    GovermentDynamicBg(double width, double height);
    double targetWidth() const { return width_; }
    double targetHeight() const { return height_; }

private:
    double width_, height_;
};

}  // namespace dvk
