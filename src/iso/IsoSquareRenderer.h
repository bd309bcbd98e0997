#pragma once
// Orders map entities by grid position and size instead of comparing every
// pair of boxes: key = gridX + gridY + (gridWidth + gridLength) / 2 (the
// tile under the world position for an entity being moved). Keeps timing
// statistics of its renders, shared by all instances.

#include <chrono>

#include "runtime/iso/SceneRenderers.h"

namespace dvk::iso {

class IsoDisplayObject;

class IsoSquareRenderer : public ISceneLayoutRenderer {
public:
    IsoSquareRenderer();
    void renderScene(IsoScene& scene) override { optimizedRenderScene(scene, true); }
    void optimizedRenderScene(IsoScene& scene, bool full);
    static double depthKey(const IsoDisplayObject& child);

    struct Stats {
        double fullMs = 0, partialMs = 0, fastMs = 0, totalMs = 0;
        long full = 0, partial = 0, fast = 0, total = 0;
    };
    static Stats& stats();

private:
    std::chrono::steady_clock::time_point periodStart_;
};

}  // namespace dvk::iso
