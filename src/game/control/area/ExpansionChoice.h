#pragma once
// The rules of choosing an 8 x 8 block of the home island to buy: which
// block the pointer is over, whether it touches owned land, and when a press
// is a click. Kept apart from the pointer tracking so that they can be
// checked on their own.

#include <functional>
#include <optional>
#include <vector>

#include "iso/GridPoint.h"

namespace dvk::expansion {

constexpr int BLOCK_SIZE = 8;
// A press that moved this far (stage pixels, straight line) is a drag.
constexpr double DRAG_DISTANCE = 3;

// The first block, in list order, whose area holds the tile; both ends of
// a block's span are inside it, so a border tile goes to the earlier block.
std::optional<std::size_t> blockAt(const std::vector<GridPoint>& blockCorners, GridPoint tile);

// A block may be bought when owned land lies at one of its four sides, tried
// above, right, left, below.
bool touchesOwnedLand(GridPoint block, const std::function<bool(GridPoint)>& owned);

// A press on the stage and its release: a click unless it moved too far.
class PressTracker {
public:
    void press(double x, double y) { pressed_ = {x, y}; }
    // The pointer left the stage: the press is forgotten.
    void cancel() { pressed_.reset(); }
    bool pressed() const { return pressed_.has_value(); }
    // True for a click; forgets the press either way.
    bool release(double x, double y);

private:
    struct Point {
        double x, y;
    };
    std::optional<Point> pressed_;
};

}  // namespace dvk::expansion
