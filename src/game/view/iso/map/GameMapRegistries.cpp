// The home map's per-kind lists and server-id registries, and the lookups
// over them.
#include <algorithm>
#include <charconv>

#include "game/view/iso/map/GameMap.h"
#include "game/model/player/AbstractGamePlayerAssectObject.h"
#include "iso/IsoAssetEntity.h"
#include "iso/IsoBuilding.h"
#include "iso/IsoPet.h"
#include "iso/IsoProp.h"
#include "runtime/Log.h"

namespace dvk {

namespace {

// Chooses the list and the registry a view belongs to, so that adding, late filing and removal
// agree.
enum class Filing { Building, Prop, Pet, Garbage, Other };

// The casts are tried in order and the first match wins. Other means that the view goes on the map
// but into no list or registry.
Filing filingOf(const iso::IsoMapEntity& e) {
    if (dynamic_cast<const iso::IsoBuilding*>(&e)) return Filing::Building;
    if (dynamic_cast<const iso::IsoProp*>(&e)) return Filing::Prop;
    if (dynamic_cast<const iso::IsoPet*>(&e)) return Filing::Pet;
    if (dynamic_cast<const iso::IsoGarbage*>(&e)) return Filing::Garbage;
    return Filing::Other;
}

// Null comes back both for a view that is no asset entity and for one without a record, so callers
// need one test only.
const AbstractGamePlayerAssectObject* modelOf(const iso::IsoMapEntity& e) {
    const auto* asset = dynamic_cast<const iso::IsoAssetEntity*>(&e);
    return asset ? asset->record() : nullptr;
}

// Ids come as text; anything but a whole number names no entry.
bool parseId(std::string_view text, int& out) {
    // from_chars stops at the first character that does not belong, so "12a" leaves ptr short of
    // the end and is refused. Empty text and numbers too large for an int set ec and are refused
    // as well.
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// The registry key of a view: pets go by item id, the rest by server id;
// 0 or less when it has none.
int registryKey(const iso::IsoMapEntity& e, Filing f) {
    // The -1 results fail the key > 0 tests of the callers, which keeps views without a usable id
    // out of the registries.
    const AbstractGamePlayerAssectObject* model = modelOf(e);
    if (!model) return -1;
    if (f != Filing::Pet) return model->dataid();
    int id = -1;
    return parseId(model->itemid(), id) ? id : -1;
}

// Compares addresses, so an entity that is not in the list leaves it unchanged.
void eraseFrom(GameMap::EntityList& list, const iso::IsoMapEntity* e) {
    list.erase(
        std::remove_if(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; }),
        list.end());
}

// Uses find rather than the index operator, so asking for an unknown id does not leave an empty
// entry behind. Text that is no number gives null too.
GameMap::EntityPtr lookup(const GameMap::Registry& r, std::string_view id) {
    int key = 0;
    if (!parseId(id, key)) return nullptr;
    auto it = r.find(key);
    return it == r.end() ? nullptr : it->second;
}

// Walks the registry and not the per-kind list, so a view that was never filed under a key does
// not turn up here.
GameMap::EntityList byItemId(const GameMap::Registry& r, std::string_view itemid) {
    GameMap::EntityList out;
    for (const auto& [key, view] : r) {
        const AbstractGamePlayerAssectObject* model = modelOf(*view);
        if (model && model->itemid() == itemid) out.push_back(view);
    }
    return out;
}

}  // namespace

// Files the view by kind, then hands it to the base map. A view without a positive key still
// enters its list; pushContainDataid can register it once it has one.
void GameMap::addObject(const EntityPtr& entity, std::string_view layer) {
    if (!entity) {
        log::debug("error IsoMapEntity is null");
        return;
    }
    // A view already on the map must not be filed again, or it would stand twice in its list.
    if (find(entity.get())) {
        Map::addObject(entity, layer);  // the engine logs the refusal
        return;
    }
    const Filing f = filingOf(*entity);
    const int key = registryKey(*entity, f);
    switch (f) {
        case Filing::Building:
            buildings_.push_back(entity);
            // A second view with the same key takes over the entry, while both stay in the list.
            if (key > 0) buildingMap_[key] = entity;
            break;
        case Filing::Prop: {
            const auto& prop = static_cast<const iso::IsoProp&>(*entity);
            props_.push_back(entity);
            // Sea props loaded with the map wait for their purchase reply.
            if (key > 0 && prop.type() != 2) propsMap_[key] = entity;
            // Roads and walls are also kept in lists of their own, so a road stands in both props_
            // and roadProps_. removeMapObject has to clear all of these.
            if (prop.isRoad()) roadProps_.push_back(entity);
            if (prop.isWall()) wallProps_.push_back(entity);
            break;
        }
        case Filing::Pet:
            pets_.push_back(entity);
            if (key > 0) petsMap_[key] = entity;
            break;
        case Filing::Garbage:
            garbages_.push_back(entity);
            if (key > 0) garbagesMap_[key] = entity;
            break;
        case Filing::Other:
            break;
    }
    Map::addObject(entity, layer);
}

// Registers a view that was added before it had its key. The per-kind lists are left alone, since
// addObject filled them. Props of type 2, which addObject keeps out of the registry, do get in
// here.
void GameMap::pushContainDataid(iso::IsoMapEntity& entity) {
    // The registry needs a shared pointer, and the map's own object list supplies it for the plain
    // reference.
    EntityPtr held = find(&entity);
    if (!held) {
        log::error("GameMap: pushContainDataid for a view that is not on the map");
        return;
    }
    const Filing f = filingOf(entity);
    const int key = registryKey(entity, f);
    if (key <= 0) return;
    switch (f) {
        case Filing::Building:
            buildingMap_[key] = held;
            break;
        case Filing::Prop:
            propsMap_[key] = held;
            break;
        case Filing::Pet:
            petsMap_[key] = held;
            break;
        case Filing::Garbage:
            garbagesMap_[key] = held;
            break;
        case Filing::Other:
            break;
    }
}

// Undoes addObject. The key is read from the record as it is now, so an id that changed since
// filing would no longer lead to the old entry.
bool GameMap::removeMapObject(iso::IsoMapEntity* entity, bool dispose) {
    if (!entity) return false;
    expanded_.erase(std::remove(expanded_.begin(), expanded_.end(), entity), expanded_.end());
    const Filing f = filingOf(*entity);
    const int key = registryKey(*entity, f);
    Registry* registry = nullptr;
    switch (f) {
        case Filing::Building:
            eraseFrom(buildings_, entity);
            registry = &buildingMap_;
            break;
        case Filing::Prop:
            eraseFrom(props_, entity);
            eraseFrom(roadProps_, entity);
            eraseFrom(wallProps_, entity);
            registry = &propsMap_;
            break;
        case Filing::Pet:
            eraseFrom(pets_, entity);
            registry = &petsMap_;
            break;
        case Filing::Garbage:
            eraseFrom(garbages_, entity);
            registry = &garbagesMap_;
            break;
        case Filing::Other:
            break;
    }
    // Only its own entry: a later pet of the same kind keeps its place.
    if (registry && key > 0) {
        auto it = registry->find(key);
        if (it != registry->end() && it->second.get() == entity) registry->erase(it);
    }
    // The base call comes last because the steps above still read the entity, which this call may
    // dispose.
    return Map::removeMapObject(entity, dispose);
}

// Walks every object on the map, so the cost of adding or filing a view grows with the map.
GameMap::EntityPtr GameMap::find(const iso::IsoMapEntity* entity) const {
    for (const auto& e : objects())
        if (e.get() == entity) return e;
    return nullptr;
}

GameMap::EntityPtr GameMap::getBuildingById(std::string_view id) const {
    return lookup(buildingMap_, id);
}
GameMap::EntityPtr GameMap::getPropById(std::string_view id) const {
    return lookup(propsMap_, id);
}
// The id is a pet's item id, not its server id, because registryKey files pets that way. Of two
// pets with the same item id, the one filed later is found.
GameMap::EntityPtr GameMap::getPetById(std::string_view id) const {
    return lookup(petsMap_, id);
}
GameMap::EntityPtr GameMap::getGarbageById(std::string_view id) const {
    return lookup(garbagesMap_, id);
}
GameMap::EntityList GameMap::getBuildingByItemId(std::string_view itemid) const {
    return byItemId(buildingMap_, itemid);
}
GameMap::EntityList GameMap::getPropByItemId(std::string_view itemid) const {
    return byItemId(propsMap_, itemid);
}
GameMap::EntityList GameMap::getGarbageByItemId(std::string_view itemid) const {
    return byItemId(garbagesMap_, itemid);
}

// Lets go of the references in the lists and registries only; the base map's objects are not
// removed here.
void GameMap::clearRegistries() {
    for (auto* list : {&buildings_, &props_, &roadProps_, &wallProps_, &pets_, &garbages_})
        list->clear();
    for (auto* r : {&buildingMap_, &propsMap_, &petsMap_, &garbagesMap_}) r->clear();
}

}  // namespace dvk
