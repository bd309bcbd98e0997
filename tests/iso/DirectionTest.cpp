/*
 * Checks the turns, opposites and tile steps of the eight compass facings. Two tables feed loops
 * over the static Direction functions, and facings go in and come out as short strings.
 */
#include <gtest/gtest.h>

#include "iso/Direction.h"

namespace dvk::iso {
namespace {

TEST(Direction, RotationTable) {
    struct Row {
        // A plain turn is a quarter and the true flag makes it an eighth: E turns clockwise to S,
        // or to SE with the flag.
        const char *facing, *cw, *cwDiagonal, *ccw, *ccwDiagonal, *opposite;
    };
    const Row rows[] = {
        {"N", "E", "NE", "W", "NW", "S"}, {"NE", "SE", "E", "NW", "N", "SW"},
        {"E", "S", "SE", "N", "NE", "W"}, {"SE", "SW", "S", "NE", "E", "NW"},
        {"S", "W", "SW", "E", "SE", "N"}, {"SW", "NW", "W", "SE", "S", "NE"},
        {"W", "N", "NW", "S", "SW", "E"}, {"NW", "NE", "N", "SW", "W", "SE"},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.facing);
        EXPECT_EQ(Direction::rotateClockwise(r.facing), r.cw);
        EXPECT_EQ(Direction::rotateClockwise(r.facing, true), r.cwDiagonal);
        EXPECT_EQ(Direction::rotateCounterClockwise(r.facing), r.ccw);
        EXPECT_EQ(Direction::rotateCounterClockwise(r.facing, true), r.ccwDiagonal);
        EXPECT_EQ(Direction::getOpposite(r.facing), r.opposite);
    }
}

TEST(Direction, StepsAndInvalidFacings) {
    struct Step {
        const char* facing;
        int dx, dy;
    };
    // N goes back on both axes, and SE moves along x alone. Unknown facings give a step of 0 and
    // 0.
    const Step steps[] = {{"N", -1, -1}, {"NE", 0, -1}, {"E", 1, -1},  {"SE", 1, 0},   {"S", 1, 1},
                          {"SW", 0, 1},  {"W", -1, 1},  {"NW", -1, 0}, {"NONE", 0, 0}, {"x", 0, 0}};
    for (const auto& s : steps) {
        EXPECT_EQ(Direction::getXDir(s.facing), s.dx) << s.facing;
        EXPECT_EQ(Direction::getYDir(s.facing), s.dy) << s.facing;
    }
    // Turning an unknown facing throws, unlike stepping. Lower case counts as unknown.
    for (const char* bad : {"NONE", "", "ne"}) {
        EXPECT_THROW(Direction::getOpposite(bad), std::invalid_argument);
        EXPECT_THROW(Direction::rotateClockwise(bad), std::invalid_argument);
        EXPECT_THROW(Direction::rotateCounterClockwise(bad, true), std::invalid_argument);
    }
}

}  // namespace
}  // namespace dvk::iso
