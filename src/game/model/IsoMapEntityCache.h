#pragma once
// The skin record of one skin key: the anchor of the skin symbol, where its
// picture sits, and its frames. Every entity of the key shares the frames;
// each keeps its own footprint.

#include <vector>

#include "runtime/display/BitmapData.h"

namespace dvk {

// One ready frame of a skin and where it sits relative to the anchor.
struct SkinFrame {
    BitmapDataPtr bitmap;
    double x = 0, y = 0;
};

class IsoMapEntityCache {
public:
    IsoMapEntityCache() = default;
    IsoMapEntityCache(double assetX, double assetY, std::vector<SkinFrame> frames)
        : assetX(assetX), assetY(assetY), frames(std::move(frames)) {
        if (!this->frames.empty()) {
            displayObjectX = this->frames.front().x;
            displayObjectY = this->frames.front().y;
        }
    }
    ~IsoMapEntityCache() { dispose(); }
    IsoMapEntityCache(const IsoMapEntityCache&) = delete;
    IsoMapEntityCache& operator=(const IsoMapEntityCache&) = delete;

    // Frees the frames and drops them.
    void dispose() {
        for (auto& f : frames)
            if (f.bitmap && f.bitmap.use_count() == 1) f.bitmap->dispose();
        frames.clear();
    }

    double assetX = 0;
    double assetY = 0;
    std::vector<SkinFrame> frames;
    double displayObjectX = 0;
    double displayObjectY = 0;
};

}  // namespace dvk
