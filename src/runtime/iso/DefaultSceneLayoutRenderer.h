#pragma once
// The default depth order: B is behind A when B.x < A.x + A.width,
// B.y < A.y + A.length and B.z < A.z + A.height; children are then placed
// depth-first in their current order, each after everything behind it.

#include "runtime/iso/SceneRenderers.h"

namespace dvk::iso {

class DefaultSceneLayoutRenderer : public ISceneLayoutRenderer {
public:
    void renderScene(IsoScene& scene) override;
};

}  // namespace dvk::iso
