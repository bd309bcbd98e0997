#pragma once
// The picture a road or wall piece shows for the neighbours it joins: skins
// 1 to 15, frame skin - 1 of the piece's art. Roads and walls differ only
// when joined up, down and left.

namespace dvk {

struct JoinedSides {
    bool up = false, down = false, left = false, right = false;
};

int roadSkin(JoinedSides s);
int wallSkin(JoinedSides s);

}  // namespace dvk
