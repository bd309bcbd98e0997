/*
 * Turns joined sides into a skin number through one set of cases shared by roads and walls, each
 * passing its own up-down-left skin.
 */
#include "game/control/road/TilingSkin.h"

namespace dvk {

namespace {

int skinOf(JoinedSides s, int upDownLeft) {
    const int n = s.up + s.down + s.left + s.right;
    if (n == 4) return 6;
    if (n == 3) {
        if (!s.up) return 4;
        if (!s.down) return 5;
        if (!s.right) return upDownLeft;
        return 13;
    }
    if (n == 2) {
        if (s.left && s.right) return 2;
        if (s.up && s.down) return 3;
        if (s.up) return s.left ? 9 : 8;
        // Up is false here, so down is joined with exactly one of left and right.
        return s.left ? 12 : 1;
    }
    if (s.up) return 15;
    if (s.right) return 11;
    if (s.left) return 10;
    if (s.down) return 14;
    // No side is joined: a lone piece shows the same skin as a left-right one.
    return 2;
}

}  // namespace

int roadSkin(JoinedSides s) {
    return skinOf(s, 7);
}

int wallSkin(JoinedSides s) {
    return skinOf(s, 12);
}

}  // namespace dvk
