#pragma once
// Drawing display objects into bitmaps: a container's content replaced by
// one bitmap of it, and single frames of a clip. Skins do not need these
// (their frames come ready-made from the symbol library); loot icons and
// snapshots do.

#include "runtime/display/Bitmap.h"
#include "runtime/display/DisplayContainer.h"

namespace dvk::utils {

class Blitter {
public:
    // Replaces the children of `parent` (the source itself when none) by a
    // bitmap of the source scaled to width x height, at the source's bounds.
    static void blit(double width, double height, const std::shared_ptr<DisplayObject>& source,
                     DisplayContainer* parent = nullptr, bool useheightScaleRatio = false);
    // Redraws the clip as it stands into the bitmap object, at its bounds.
    static void blitMc(const DisplayObject& clip, Bitmap& bitmap);
    // The source drawn into a bitmap of the frame's size: its content moved
    // so that its bounds start at the frame's corner (and scaled to the
    // frame when asked); without a frame, at its own size and origin.
    // None for an empty size.
    static BitmapDataPtr blitMcFrame(const DisplayObject& source, const Rect* frameRect = nullptr,
                                     bool needBounds = true, bool needScale = true);
    static BitmapDataPtr blitMcFrameWithTransparent(const DisplayObject& source,
                                                    const Rect* frameRect = nullptr);
};

}  // namespace dvk::utils
