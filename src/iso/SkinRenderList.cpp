/*
 * Holds plain pointers without owning them, so an entity must be removed before it is destroyed.
 */
#include "iso/SkinRenderList.h"

#include <algorithm>

namespace dvk::iso {

void SkinRenderList::add(IsoStaticEntity* e) {
    if (e && !contains(e)) entities_.push_back(e);
}

void SkinRenderList::remove(IsoStaticEntity* e) {
    entities_.erase(std::remove(entities_.begin(), entities_.end(), e), entities_.end());
    // Counts even when e was not listed; a walk then merely asks contains() needlessly.
    ++removals_;
}

bool SkinRenderList::contains(const IsoStaticEntity* e) const {
    return std::find(entities_.begin(), entities_.end(), e) != entities_.end();
}

}  // namespace dvk::iso
