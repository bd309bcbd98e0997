/*
 * Keeps a pet's level, cache key and defended tiles in step with its player record. Taking the map
 * tiles also marks the defended area, and the marked tiles are remembered in a list that
 * clearTiles() walks to take the marks back.
 */
#include "iso/IsoPet.h"

#include <algorithm>

#include "game/model/Pet.h"
#include "game/model/player/PlayerPet.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "runtime/Log.h"

namespace dvk::iso {

std::string IsoPet::cacheKeyFor(const PlayerPet& m) {
    return m.base_cache_key() + DELIMITER + std::to_string(m.level()) + DELIMITER + m.direction();
}

IsoPet::IsoPet(PlayerPet& record) : IsoAssetEntity(record, cacheKeyFor(record)), pet_(&record) {
    setActive(true);
}

int IsoPet::level() const {
    return pet_ ? pet_->level() : 0;
}

// The old level must be read before the record changes, as it locates the part of the key to
// replace. The delimiters on both sides keep level 1 from matching inside 12. Key and record are
// both new by the time initialize() runs.
void IsoPet::setLevel(int level) {
    if (!pet_) return;
    std::string key = cacheKey();
    const std::string from = DELIMITER + std::to_string(pet_->level()) + DELIMITER;
    if (auto at = key.find(from); at != std::string::npos)
        key.replace(at, from.size(), DELIMITER + std::to_string(level) + DELIMITER);
    setCacheKey(key);
    pet_->setLevel(level);
    initialize();
}

void IsoPet::setMapTileOwnership() {
    IsoAssetEntity::setMapTileOwnership();
    if (gridLength() > 0) setDefenderRelationShip();
}

void IsoPet::setDefenderRelationShip() {
    if (!map() || !pet_) return;
    const Pet* record = pet_->pet();
    const int d = record ? record->defence_grid_width : 0;
    long cells = 0;
    // The area includes the footprint: at x 10 with width 2 and defence 3 it runs from 7 to 14,
    // eight columns.
    for (int x = gridX() - d; x <= gridX() + gridWidth() + d - 1; ++x) {
        for (int y = gridY() - d; y <= gridY() + gridLength() + d - 1; ++y) {
            // Marks made before the limit stay, and ring_ knows them, so they can still be taken
            // back.
            if (++cells > kMaxTileVisits) {
                log::debug("setDefenderRelationShip: too much");
                return;
            }
            Tile* t = map()->getTileAt(x, y);
            if (!t) continue;
            t->addDefencer(this);
            if (std::find(ring_.begin(), ring_.end(), t) == ring_.end()) ring_.push_back(t);
        }
    }
}

void IsoPet::clearTiles() {
    for (Tile* t : ring_) {
        auto& list = t->defencers;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    ring_.clear();
    IsoAssetEntity::clearTiles();
}

std::string IsoPet::toXMLElement() const {
    const std::string key = cacheKey();
    return "<Pet type=\"" + key.substr(0, key.find('_')) + "\" dir=\"" + direction() + "\" x=\"" +
           std::to_string(gridX()) + "\" y=\"" + std::to_string(gridY()) + "\"/>";
}

// From here on level() answers 0 and setLevel() does nothing.
void IsoPet::dispose() {
    IsoAssetEntity::dispose();
    pet_ = nullptr;
}

}  // namespace dvk::iso
