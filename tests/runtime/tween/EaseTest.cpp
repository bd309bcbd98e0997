/*
 * Checks each easing curve at its two ends and at two inner times against worked values, then
 * checks the landings of the bounce curve.
 */
#include <gtest/gtest.h>

#include "runtime/tween/Ease.h"

namespace dvk {
namespace {

TEST(Ease, EndpointsAndKnownPoints) {
    struct Case {
        const char* name;
        double (*fn)(double);
        double atQuarter, atHalf;
    };
    // The expected values follow from the formulas: quartOut at a quarter is 1 - 0.75^4 = 1 -
    // 0.31640625, and quadInOut there is 2 * 0.25^2 = 0.125.
    const Case cases[] = {
        {"linear", ease::linear, 0.25, 0.5},
        {"quadIn", ease::quadIn, 0.0625, 0.25},
        {"quadOut", ease::quadOut, 0.4375, 0.75},
        {"quadInOut", ease::quadInOut, 0.125, 0.5},
        {"quartOut", ease::quartOut, 1 - 0.31640625, 0.9375},
        {"quintIn", ease::quintIn, 0.0009765625, 0.03125},
        {"quintOut", ease::quintOut, 1 - 0.2373046875, 0.96875},
        {"quintInOut", ease::quintInOut, 0.015625, 0.5},
        {"sineIn", ease::sineIn, 0.07612046748871326, 0.2928932188134524},
        {"sineOut", ease::sineOut, 0.3826834323650898, 0.7071067811865476},
        {"sineInOut", ease::sineInOut, 0.14644660940672627, 0.5},
        {"bounceOut", ease::bounceOut, 0.47265625, 0.765625},
        {"circOut", ease::circOut, 0.6614378277661477, 0.8660254037844386},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.fn(0), 0, 1e-12) << c.name;
        EXPECT_NEAR(c.fn(1), 1, 1e-12) << c.name;
        EXPECT_NEAR(c.fn(0.25), c.atQuarter, 1e-9) << c.name;
        EXPECT_NEAR(c.fn(0.5), c.atHalf, 1e-9) << c.name;
    }
}

TEST(Ease, BounceOutTouchesOneBetweenBounces) {
    // The ball lands at 1/2.75, 2/2.75 and 2.5/2.75 of the time.
    for (double t : {1 / 2.75, 2 / 2.75, 2.5 / 2.75}) EXPECT_NEAR(ease::bounceOut(t), 1, 1e-9);
    // Midway between the first two landings the ball is at the far end of its bounce, where the
    // curve dips to 0.75, so 0.76 leaves a small margin.
    EXPECT_LT(ease::bounceOut(1.5 / 2.75), 0.76);
}

}  // namespace
}  // namespace dvk
