#include "game/view/popup/pvemap/PveMapPopupManager.h"

#include "game/model/PveWorldMap.h"
#include "game/model/player/GameObjectManager.h"
#include "game/util/GameLog.h"

namespace dvk {

PveMapPopupManager::~PveMapPopupManager() {
    for (auto& [name, map] : cache_) {
        map->dispose();
        map->removeFromParent();
    }
}

PVEMapPopup* PveMapPopupManager::getSpecPopup(const std::string& name) {
    if (auto it = cache_.find(name); it != cache_.end()) {
        current_ = it->second.get();
        return current_;
    }
    const PveWorldMap* region = GameObjectManager::getInstance().getPveWorldMapByName(name);
    // The lookup falls back to the last region; a map is only built for
    // the region of that very name.
    if (!region || region->name != name) {
        GameLog::printError("pve map: no region named '", name, "'");
        return nullptr;
    }
    PVEMapPopupPtr map = PVEMapPopup::create(*region, host_);
    map->setVisible(false);
    if (host_.layer) host_.layer->addChild(map);
    cache_[name] = map;
    current_ = map.get();
    return current_;
}

void PveMapPopupManager::showSpecPopup(const std::string& name) {
    if (!getSpecPopup(name)) return;
    // The HUD lays out its map mode and has currentlyPopup set up the
    // previous and next buttons, which therefore belong to this region.
    if (host_.setHudState) host_.setHudState(SELECT_MAP);
    for (auto& [n, map] : cache_) {
        if (n == name) {
            map->setVisible(true);
            map->activate();
        } else {
            map->setVisible(false);
            map->deactivate();
        }
    }
}

void PveMapPopupManager::showCurrentlyPopup() {
    if (current_) showSpecPopup(current_->pveWorldMap().name);
}

void PveMapPopupManager::hidePopups(bool dispose) {
    for (auto& [name, map] : cache_) {
        map->deactivate();
        if (dispose) {
            map->dispose();
            map->removeFromParent();
        } else {
            map->setVisible(false);
        }
    }
    if (dispose) {
        // The maps are gone; the name stays wanted by showCurrentlyPopup.
        current_ = nullptr;
        cache_.clear();
    }
}

bool PveMapPopupManager::shown() const {
    for (const auto& [name, map] : cache_)
        if (map->visible()) return true;
    return false;
}

}  // namespace dvk
