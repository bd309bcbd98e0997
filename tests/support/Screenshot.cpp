/*
 * Draws a display object into a bitmap and compares it with a stored picture, pixel by pixel. The
 * drawn picture is written before any comparison, so it is there to look at even when the stored
 * one is missing or has another size. Two tolerances apply in turn: one decides whether a pixel
 * counts as different, the other how large a share of such pixels is accepted. Only a failed
 * comparison writes the picture of differences.
 */
#include "Screenshot.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "runtime/display/BitmapData.h"

namespace dvk::testing {

namespace fs = std::filesystem;

namespace {

// Before main, so that fontconfig reads the pinned set on its first use.
const bool fontsPinned = [] {
    // The last argument 0 keeps a value that is already set in the environment.
    setenv("FONTCONFIG_FILE", DVK_SOURCE_DIR "/tests/support/fonts.conf", 0);
    return true;
}();

// Returns a signed int so that two channels can be subtracted either way round. For 0xFF8040C0 a
// shift of 16 gives 0x80, which is 128.
int channel(std::uint32_t argb, int shift) {
    return static_cast<int>((argb >> shift) & 0xFF);
}

}  // namespace

std::string screenshotOutputDir() {
    return DVK_BINARY_DIR "/screenshots";
}

::testing::AssertionResult matchesScreenshot(const DisplayObject& object, const std::string& name,
                                             const ScreenshotOptions& o) {
    (void)fontsPinned;
    int w = o.width, h = o.height;
    // One missing side is enough for both to be taken from the bounds.
    if (w <= 0 || h <= 0) {
        Rect b = object.getBounds(nullptr);
        // Measured from the origin to the far edge, not just the width: x 10 and width 50.2 give
        // 61. An empty object still gets one pixel.
        w = std::max(1, static_cast<int>(std::ceil(b.x + b.width)));
        h = std::max(1, static_cast<int>(std::ceil(b.y + b.height)));
    }
    auto actual = BitmapData::create(w, h, o.background);
    actual->draw(object, object.matrix(), {}, {}, true);

    fs::path out = fs::path(screenshotOutputDir()) / (name + ".png");
    if (o.writeOutput) {
        fs::create_directories(out.parent_path());
        actual->savePng(out.string());
    }

    fs::path stored = fs::path(DVK_SOURCE_DIR) / "tests" / "screenshots" / (name + ".png");
    if (!fs::exists(stored))
        return ::testing::AssertionFailure()
               << "no stored picture " << stored << "; the drawn one is " << out
               << " (scripts/refresh-screenshots.sh stores it)";
    auto expected = BitmapData::loadPng(stored.string());
    if (!expected) return ::testing::AssertionFailure() << "cannot read " << stored;
    // Checked before the loop, which reads both pictures at the same coordinates.
    if (expected->width() != w || expected->height() != h)
        return ::testing::AssertionFailure()
               << name << ": drawn " << w << "x" << h << ", stored " << expected->width() << "x"
               << expected->height() << " (see " << out << ")";

    auto diff = BitmapData::create(w, h, 0xFF000000);
    long off = 0;
    int worst = 0;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint32_t a = actual->getPixel32(x, y), e = expected->getPixel32(x, y);
            int d = 0;
            // The worst of the four channels decides, alpha included. With a tolerance of 8, a
            // step of 8 still passes and 9 counts as off.
            for (int s : {0, 8, 16, 24}) d = std::max(d, std::abs(channel(a, s) - channel(e, s)));
            worst = std::max(worst, d);
            if (d > o.channelTolerance) {
                ++off;
                diff->setPixel32(x, y, 0xFFFF0000);
            }
        }
    }
    // Divided as doubles, since whole numbers would give 0. For 200 by 100 pixels and a tolerance
    // of 0.005, 100 pixels may be off and 101 fail.
    double share = double(off) / (double(w) * h);
    if (share <= o.pixelTolerance) return ::testing::AssertionSuccess();
    fs::path diffPath = fs::path(screenshotOutputDir()) / (name + ".diff.png");
    if (o.writeOutput) diff->savePng(diffPath.string());
    return ::testing::AssertionFailure()
           << name << ": " << off << " of " << w * h << " pixels differ (largest channel step "
           << worst << "); drawn " << out << ", differences " << diffPath;
}

}  // namespace dvk::testing
