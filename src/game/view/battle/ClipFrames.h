#pragma once
// The bitmap cache of the fighters' clips: each art class is drawn once, a
// bitmap per frame (with its labels), and every later instance is a clip of
// those shared bitmaps, so that a battle frame only copies pixels.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/view/battle/BattleCharacter.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"

namespace dvk {

class ClipFrames {
public:
    // A factory making the classes of `art` from their cached frames.
    static BattleCharacter::ClipFactory cached(BattleCharacter::ClipFactory art);

    struct Frame {
        BitmapDataPtr pixels;
        // The same pixels flipped left to right, made when a clip first
        // faces left.
        BitmapDataPtr flipped;
        double x = 0, y = 0;
        std::string label;
    };
    using Frames = std::vector<Frame>;

    // An instance of cached frames. Mirrored by a negative scaleX (the
    // player's side), it shows the flipped pixels under a flip of their own,
    // so that what it paints is a plain copy instead of a transformed one.
    class FrameClip : public Clip {
    public:
        explicit FrameClip(std::shared_ptr<Frames> frames);
        // Call after setting a clip's scaleX to -1 (true) or 1 (false); the
        // picture is the same either way, pixel for pixel.
        void setFacingLeft(bool left);

    private:
        std::shared_ptr<Frames> frames_;
        std::vector<std::shared_ptr<Bitmap>> bitmaps_;  // one per frame
        bool left_ = false;
    };

private:
    static Frames draw(Clip& source);
};

}  // namespace dvk
