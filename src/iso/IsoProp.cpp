/*
 * Builds the cache keys of props and garbage from the record's base key and direction, garbage
 * borrowing the prop's form, and writes garbage out as an XML element.
 */
#include "iso/IsoProp.h"

#include "game/model/player/AbstractGamePlayerAssectObject.h"

namespace dvk::iso {

std::string IsoProp::cacheKeyFor(const AbstractGamePlayerAssectObject& m) {
    return m.base_cache_key() + DELIMITER + m.direction();
}

IsoProp::IsoProp(AbstractGamePlayerAssectObject& record)
    : IsoAssetEntity(record, cacheKeyFor(record)) {}

IsoGarbage::IsoGarbage(AbstractGamePlayerAssectObject& record)
    : IsoAssetEntity(record, IsoProp::cacheKeyFor(record)) {}

std::string IsoGarbage::toXMLElement() const {
    // The type is the key up to its first underscore, or the whole key without one.
    const std::string key = cacheKey();
    return "<Garbage type=\"" + key.substr(0, key.find('_')) + "\" dir=\"" + direction() +
           "\" x=\"" + std::to_string(gridX()) + "\" y=\"" + std::to_string(gridY()) + "\"/>";
}

}  // namespace dvk::iso
