#pragma once
// Screenshot tests: a display object drawn headless is compared with the
// stored picture tests/screenshots/NAME.png. Every run writes what it drew
// to build/screenshots/NAME.png (and NAME.diff.png, the differing pixels
// in red, on a mismatch) for a person to look at;
// scripts/refresh-screenshots.sh makes those the stored pictures.
// Fonts are pinned (tests/support/fonts.conf) before anything draws text.

#include <gtest/gtest.h>

#include <string>

#include "runtime/display/DisplayObject.h"

namespace dvk::testing {

struct ScreenshotOptions {
    int width = 0, height = 0;      // 0: the object's bounds
    std::uint32_t background = 0;   // ARGB under the object
    int channelTolerance = 8;       // a channel may be off by this much
    double pixelTolerance = 0.005;  // share of pixels that may be off
    bool writeOutput = true;        // false: leave build/screenshots alone
};

::testing::AssertionResult matchesScreenshot(const DisplayObject& object, const std::string& name,
                                             const ScreenshotOptions& options = {});

// Where the pictures of this run go.
std::string screenshotOutputDir();

}  // namespace dvk::testing
