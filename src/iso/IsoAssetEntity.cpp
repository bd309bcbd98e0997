/*
 * Ties an entity's tile, facing and skin key to a player record. The constructor copies the
 * record's state in; setDirection() later writes a change back to the record and rebuilds skin and
 * tiles from the new key.
 */
#include "iso/IsoAssetEntity.h"

#include "game/model/player/AbstractGamePlayerAssectObject.h"
#include "game/util/MapConfig.h"

namespace dvk::iso {

IsoAssetEntity::IsoAssetEntity(AbstractGamePlayerAssectObject& record, std::string cacheKey)
    : IsoStaticEntity(std::move(cacheKey)), record_(&record) {
    model_ = &record;
    // The qualified call is needed: this class's own setDirection() would see the record already
    // facing that way and return without setting the entity's facing.
    IsoMapEntity::setDirection(record.direction());
    moveToGrid(record.gridX(), record.gridY());
}

void IsoAssetEntity::setDirection(const std::string& d) {
    if (!record_ || d == record_->direction()) return;
    const std::string old = record_->direction();
    IsoMapEntity::setDirection(d);
    std::string key = cacheKey();
    const std::string from = DELIMITER + old;
    // Searches from the end because the facing closes the key: turning from N to SE makes "A_1_N"
    // into "A_1_SE". A key without the old facing stays as it is.
    if (auto at = key.rfind(from); at != std::string::npos)
        key.replace(at, from.size(), DELIMITER + d);
    setCacheKey(key);
    record_->setDirection(d);
    initialize();
    initTiles();
}

std::string IsoAssetEntity::assetURL() const {
    return MapConfig::fillTemplate(MapConfig::getInstance().getValue(assetUrlKey()), cacheKey());
}

void IsoAssetEntity::dispose() {
    if (dropsRecordOnDispose()) {
        record_ = nullptr;
        model_ = nullptr;
    }
    IsoStaticEntity::dispose();
}

}  // namespace dvk::iso
