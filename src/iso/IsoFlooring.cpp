/*
 * Derives a floor tile's facing, asset address and XML text from its cache key and tileset.
 */
#include "iso/IsoFlooring.h"

#include "game/util/MapConfig.h"

namespace dvk::iso {

// A key ending in "_NE" gives "NE". A key shorter than two letters, or with another ending, gives
// an empty string.
std::string IsoFlooring::facing() const {
    const std::string key = cacheKey();
    if (key.size() < 2) return {};
    std::string last = key.substr(key.size() - 2);
    for (const char* d : {"NE", "NW", "SE", "SW"})
        if (last == d) return last;
    return {};
}

std::string IsoFlooring::assetURL() const {
    return MapConfig::fillTemplate(MapConfig::getInstance().getValue("tilesets_url"), tileset_);
}

std::string IsoFlooring::toXMLElement() const {
    return "<Flooring type=\"" + cacheKey() + "\" x=\"" + std::to_string(gridX()) + "\" y=\"" +
           std::to_string(gridY()) + "\" tileset=\"" + tileset_ + "\"/>";
}

}  // namespace dvk::iso
