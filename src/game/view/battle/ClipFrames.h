#pragma once
// The bitmap cache of the fighters' clips: each art class is drawn once, a
// bitmap per frame (with its labels), and every later instance is a clip of
// those shared bitmaps, so that a battle frame only copies pixels.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/view/battle/BattleCharacter.h"
#include "runtime/display/BitmapData.h"

namespace dvk {

class ClipFrames {
public:
    // A factory making the classes of `art` from their cached frames.
    static BattleCharacter::ClipFactory cached(BattleCharacter::ClipFactory art);

private:
    struct Frame {
        BitmapDataPtr pixels;
        double x = 0, y = 0;
        std::string label;
    };
    using Frames = std::vector<Frame>;
    static Frames draw(Clip& source);
    static ClipPtr instance(const Frames& frames);
};

}  // namespace dvk
