/*
 * Picks a building's skin key from its record: a construction stage while steps remain, the
 * finished look afterwards. The constructor and setConstruct_step() both go through cacheKeyFor(),
 * so the two agree on the key for a given state.
 */
#include "iso/IsoBuilding.h"

#include "game/model/Building.h"
#include "game/model/player/PlayerBuilding.h"

namespace dvk::iso {

namespace {
bool oneOf(const std::string& t, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (t == w) return true;
    return false;
}
}  // namespace

std::string IsoBuilding::cacheKeyFor(int s, int t, int dataid, const std::string& type, int level,
                                     const std::string& F, const std::string& B) {
    const std::string D = DELIMITER;
    if (s < t && dataid > 0) {
        if (oneOf(type, {Building::GOVERNMENT, Building::ACADEMY})) {
            // With t = 4, steps 0 to 2 use the shared 3_3 stages, and step 3 uses the building's
            // own art numbered 4.
            if (s < t - 1) return "Building" + D + "3_3_" + std::to_string(s) + D + F;
            return B + D + std::to_string(s + 1) + D + F;
        }
        if (oneOf(type, {Building::HOUSE, Building::INDUSTRY, Building::MILITARY, Building::MARKET,
                         Building::HERO}))
            return "Building" + D + "2_2_" + std::to_string(s) + D + F;
        // Any other type has no construction art and gets an empty key.
        return {};
    }
    // Only these two types change their finished look with the level; the rest use 1 at any level.
    if (oneOf(type, {Building::GOVERNMENT, Building::HOUSE}))
        return B + D + std::to_string(level) + D + F;
    return B + D + "1" + D + F;
}

std::string IsoBuilding::cacheKeyFor(const PlayerBuilding& m) {
    const Building* b = m.building();
    // Without a building definition the total is 0 and the type empty, so a step of 0 or more
    // counts as finished and the key ends in 1 and the facing.
    return cacheKeyFor(m.construct_step(), b ? b->total_construct_step : 0, m.dataid(),
                       b ? b->type() : std::string(), m.level(), m.direction(), m.base_cache_key());
}

IsoBuilding::IsoBuilding(PlayerBuilding& record)
    : IsoAssetEntity(record, cacheKeyFor(record)), building_(&record) {}

int IsoBuilding::construct_step() const {
    return building_ ? building_->construct_step() : 0;
}

void IsoBuilding::setConstruct_step(int step) {
    if (!building_) return;
    // The record must change first, because the key is computed from its step, and initialize()
    // comes last so that it works with the new key.
    building_->setConstruct_step(step);
    setCacheKey(cacheKeyFor(*building_));
    initialize();
}

std::string IsoBuilding::toXMLElement() const {
    const std::string key = cacheKey();
    // The type is the key up to its first underscore, or the whole key if it has none.
    return "<Building type=\"" + key.substr(0, key.find('_')) + "\" dir=\"" + direction() +
           "\" x=\"" + std::to_string(gridX()) + "\" y=\"" + std::to_string(gridY()) + "\"/>";
}

void IsoBuilding::dispose() {
    // From here construct_step() returns 0 and setConstruct_step() does nothing.
    building_ = nullptr;
    IsoAssetEntity::dispose();
}

}  // namespace dvk::iso
