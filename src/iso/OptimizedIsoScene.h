#pragma once
// The main layer of the game stage: a plain layer that can hand its depth
// order to the square sorter, with a full sort after a skinned entity changed.

#include "runtime/iso/IsoScene.h"

namespace dvk::iso {

class OptimizedIsoScene : public IsoScene {
public:
    void render(bool recursive = true) override;
    bool fullIsoRenderNeeded() const { return fullRenderNeeded_; }

protected:
    void childInvalidated(IsoDisplayObject& child) override;

private:
    bool fullRenderNeeded_ = false;
};

}  // namespace dvk::iso
