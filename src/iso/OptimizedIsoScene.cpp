/*
 * Renders the children first and then, if the layer has a square renderer, lets that one order
 * them, with a flag gathered from invalidated children telling it whether a full sort is due.
 */
#include "iso/OptimizedIsoScene.h"

#include "iso/IsoMapEntity.h"
#include "iso/IsoSquareRenderer.h"

namespace dvk::iso {

void OptimizedIsoScene::childInvalidated(IsoDisplayObject& child) {
    if (auto* e = dynamic_cast<IsoMapEntity*>(&child)) {
        if (e->isStaticEntity()) fullRenderNeeded_ = true;
        if (e->isGarbage()) fullRenderNeeded_ = false;
    }
    IsoScene::childInvalidated(child);
}

void OptimizedIsoScene::render(bool recursive) {
    auto* square = dynamic_cast<IsoSquareRenderer*>(layoutRenderer().get());
    if (!square) {
        renderPlain(recursive);
        return;
    }
    // Read before renderPlain, so the sort depends on the state this render began with.
    const bool wasInvalid = layoutInvalid();
    // Children first, then the square order in place of the plain one.
    auto keep = layoutRenderer();
    // keep holds the renderer while the scene has none, so square stays valid until it is put
    // back.
    setLayoutRenderer(nullptr);
    renderPlain(recursive);
    setLayoutRenderer(keep);
    if (wasInvalid) square->optimizedRenderScene(*this, fullRenderNeeded_);
    fullRenderNeeded_ = false;
}

}  // namespace dvk::iso
