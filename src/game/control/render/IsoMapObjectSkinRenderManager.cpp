/*
 * Drives skin animation from a display-frame listener whose handle doubles as the running state.
 * Entities live in the shared SkinRenderList, so they can be added or removed whether or not the
 * listener runs. A frame source must be set before start can listen; each frame then has to pass
 * the held check before entities advance.
 */
#include "game/control/render/IsoMapObjectSkinRenderManager.h"

#include <vector>

#include "game/services/GameServices.h"
#include "iso/IsoStaticEntity.h"
#include "iso/SkinRenderList.h"
#include "runtime/display/DisplayEvents.h"

namespace dvk {

void IsoMapObjectSkinRenderManager::setFrameSource(EventDispatcher* source) {
    const bool wasRunning = running();
    // The old listener goes before the source changes; with the handle still active, start would
    // return early and stay on the old dispatcher.
    frames_.dispose();
    source_ = source;
    if (wasRunning) start();
}

void IsoMapObjectSkinRenderManager::add(iso::IsoStaticEntity* e) {
    iso::SkinRenderList::getInstance().add(e);
}

void IsoMapObjectSkinRenderManager::remove(iso::IsoStaticEntity* e) {
    iso::SkinRenderList::getInstance().remove(e);
}

void IsoMapObjectSkinRenderManager::start() {
    pause = false;
    if (frames_.active() || !source_) return;
    frames_ = source_->listen(display_event::ENTER_FRAME, [this](Event&) { onFrame(); });
}

void IsoMapObjectSkinRenderManager::stop() {
    pause = true;
    frames_.dispose();
}

void IsoMapObjectSkinRenderManager::dispose() {
    pause = false;
    iso::SkinRenderList::getInstance().clear();
    frames_.dispose();
}

bool IsoMapObjectSkinRenderManager::held() const {
    if (services().popups().activeCount() > 0) return true;
    if (battleShown && battleShown()) return true;
    return dragging && dragging();
}

void IsoMapObjectSkinRenderManager::onFrame() {
    if (held()) return;
    ++rendered_;
    // An entity may leave the list while others advance.
    const auto& list = iso::SkinRenderList::getInstance();
    std::vector<iso::IsoStaticEntity*> entities = list.entities();
    const unsigned long removals = list.removals();
    for (iso::IsoStaticEntity* e : entities) {
        // The contains lookup is paid only once something has been removed since the copy was
        // taken, and it comes before e is dereferenced.
        if (list.removals() != removals && !list.contains(e)) continue;
        if (e->isInViewableArea()) e->renderClip();
    }
}

}  // namespace dvk
