/*
 * Makes map views from the player's records and loads the skin libraries they draw from. create
 * clears the old state, asks for the libraries and then adds the views. Entities made through add
 * join a ready count, and once all have reported, the scenes are marked for redrawing. Libraries
 * that arrive later set off another initialize on entities still without a skin. Starting roads
 * and walls join the same count, while land decorations stay outside it.
 */
#include "game/view/iso/map/PlayerMapObjects.h"

#include <algorithm>
#include <exception>
#include <set>

#include "game/model/ExtendMapInfo.h"
#include "game/model/Init.h"
#include "game/model/Prop.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/util/MapConfig.h"
#include "game/view/iso/map/GameIsoPlayerViews.h"
#include "game/view/iso/map/GameMap.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "iso/Tile.h"
#include "net/loader/TavroBatchLoadItem.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "runtime/Log.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

namespace {

// A negative coordinate means the record is not on the map, and create skips it without a log
// line; 0 is a valid tile.
bool placed(const AbstractGamePlayerAssectObject& m) {
    return m.gridX() >= 0 && m.gridY() >= 0;
}

std::string address(const char* envKey, const std::string& key) {
    return MapConfig::fillTemplate(MapConfig::getInstance().getValue(envKey), key);
}

}  // namespace

// The load and ready listeners capture this object, so they must be gone before it is.
PlayerMapObjects::~PlayerMapObjects() {
    clear();
}

// Lists the symbol key and library address for the placed records, using the same tests for kind
// and tile that create applies. Tiles are checked here without logging, since create reports the
// bad ones.
std::vector<PlayerMapObjects::Need> PlayerMapObjects::needs(const Player& player) const {
    std::vector<Need> out;
    auto need = [&](const std::string& key, const char* envKey) {
        if (!key.empty()) out.push_back({key, address(envKey, key)});
    };
    // Only what create makes: known kinds on the map.
    auto shown = [&](const auto& m, const void* kind) {
        // The order matters: the record must be known to exist before its position is read.
        return m && kind && placed(*m) && map_.getTileAt(m->gridX(), m->gridY());
    };
    for (const auto& b : player.buildings())
        if (shown(b, b ? b->building() : nullptr))
            need(iso::IsoBuilding::cacheKeyFor(*b), "building_assets_url");
    for (const auto* list : {&player.props(), &player.road_walls()})
        for (const auto& p : *list)
            if (shown(p, p ? p->prop() : nullptr))
                need(iso::IsoProp::cacheKeyFor(*p), "prop_assets_url");
    for (const auto& p : player.pets())
        if (shown(p, p ? p->pet() : nullptr)) need(iso::IsoPet::cacheKeyFor(*p), "pet_assets_url");
    for (const auto& g : player.garbages())
        if (shown(g, g ? g->garbage() : nullptr))
            need(iso::IsoProp::cacheKeyFor(*g), "others_assets_url");
    return out;
}

void PlayerMapObjects::loadLibraries(const std::vector<Need>& needs) {
    // Many entities can share a library, and the set asks for each address once: ten roads with
    // one address make one load item.
    std::set<std::string> urls;
    for (const Need& n : needs)
        if (!SymbolRegistry::global().has(n.key) && !n.url.empty()) urls.insert(n.url);
    if (urls.empty()) return;
    std::vector<LoadItemPtr> items;
    for (const std::string& url : urls) {
        auto item = std::make_shared<TavroLoadSwf>(url, TavroLoadPriorities::MAP_PRIORITY);
        // The address is captured by value because the loop variable is gone by the time the load
        // ends.
        listeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, url](Event&) {
            --pending_;
            onLibrary(url);
        });
        listeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this, url](Event&) {
            --pending_;
            log::error("the skin library " + url +
                       " did not load; its entities keep their placeholders");
        });
        // The counter and the listeners are in place before the batch starts, so a load that ends
        // at once is still counted correctly.
        ++pending_;
        items.push_back(item);
        requested_.push_back(url);
    }
    auto batch = std::make_shared<TavroBatchLoadItem>(std::move(items));
    // The batch is kept so that clear can cancel a load still under way.
    batches_.push_back(batch);
    TavroLoadService::getInstance().load(batch);
}

// Gives a skin to the entities that were waiting for this library. They are held weakly, so one
// that has been destroyed is passed over, as are those disposed, already skinned or fed from
// another address.
void PlayerMapObjects::onLibrary(const std::string& url) {
    for (const auto& weak : entities_) {
        auto e = weak.lock();
        if (!e || e->disposed() || e->hasSkin() || e->assetURL() != url) continue;
        e->initialize();
        if (!e->hasSkin())
            log::info("Couldn't find a definition for symbol: " + e->cacheKey() + " in " + url +
                      " (the library has come without it)");
        // Counts every entity tried, including one whose symbol the library turned out not to
        // hold.
        ++reskinned_;
    }
    markScenesDirty();
}

// New skins change the entities' boxes, so the main layer sorts its depths
// again and the road layer redraws.
void PlayerMapObjects::markScenesDirty() {
    iso::IsoStage* stage = map_.isoStage();
    if (!stage) return;
    stage->markRoadSceneDirty(true);
    stage->sceneDirty = true;
}

// Places an entity without joining it to views_ or the ready count; add builds on it for the
// objects that do count.
void PlayerMapObjects::put(const MapObjectRefPtr& view,
                           const std::shared_ptr<iso::IsoStaticEntity>& entity) {
    entity->initialize();
    // Roads lie flat under everything; walls stand and are depth-sorted with
    // the buildings and pets on the main layer.
    const bool onRoadLayer = view->kind() == MapObjectRef::Kind::Road;
    map_.addObject(entity, onRoadLayer ? iso::IsoStageConstants::ROAD_SCENE : "");
    entities_.push_back(entity);
}

void PlayerMapObjects::add(const MapObjectRefPtr& view,
                           const std::shared_ptr<iso::IsoStaticEntity>& entity) {
    // Placing comes first, so if it throws, views_ and the ready listeners are still unchanged and
    // no signal is waited for in vain.
    put(view, entity);
    views_.push_back(view);
    // The first ready signal counts; later ones change nothing.
    auto counted = std::make_shared<bool>(false);
    // A new entity reopens the count; otherwise checkAllReady would return early for anything
    // added after the scenes had been marked.
    allReadyMarked_ = false;
    readyListeners_.push_back(entity->listenReady([this, counted](Event&) {
        if (*counted) return;
        *counted = true;
        onReady();
    }));
}

// Logs a record whose tile does not exist, so callers only have to skip it.
bool PlayerMapObjects::onMap(const char* list, const AbstractGamePlayerAssectObject& m) const {
    if (map_.getTileAt(m.gridX(), m.gridY())) return true;
    log::error(std::string(list) + "[dataid " + std::to_string(m.dataid()) + "]: iso_x " +
               std::to_string(m.gridX()) + ", iso_y " + std::to_string(m.gridY()) +
               " lies off the map; left out");
    return false;
}

void PlayerMapObjects::unknownKind(const char* list, const AbstractGamePlayerAssectObject& m) {
    log::error(std::string(list) + "[dataid " + std::to_string(m.dataid()) + "]: itemid \"" +
               m.itemid() + "\" names no kind of that list; left out");
}

// Rebuilds everything from the player's records. The libraries are asked for first; an entity
// whose symbol has not come by the time it is placed gets another try in onLibrary.
void PlayerMapObjects::create(Player& player) {
    clear();
    loadLibraries(needs(player));
    // A failure while making the views leaves out the rest; the views made
    // are counted, so the ready count still comes to its end.
    try {
        for (const auto& b : player.buildings()) {
            // Missing and unplaced records drop out silently before onMap, which logs the ones
            // that lie off the map.
            if (!b || !placed(*b) || !onMap("buildings", *b)) continue;
            if (!b->building()) {
                unknownKind("buildings", *b);
                continue;
            }
            auto v = std::make_shared<GameIsoPlayerBuilding>(b);
            add(v, v);
        }
        // The name picks the list and also labels the log lines. Roads and walls are made before
        // the other props.
        for (const char* name : {"road_walls", "props"}) {
            const auto& list = std::string(name) == "props" ? player.props() : player.road_walls();
            for (const auto& p : list) {
                if (!p || !placed(*p) || !onMap(name, *p)) continue;
                const Prop* kind = p->prop();
                if (!kind) {
                    unknownKind(name, *p);
                    continue;
                }
                // Of the kind 300 only the signpost stands on the map.
                if (kind->typeCode() == 300 && p->itemid() != "241005") continue;
                auto v = std::make_shared<GameIsoPlayerProp>(p);
                add(v, v);
            }
        }
        for (const auto& p : player.pets()) {
            if (!p || !placed(*p) || !onMap("pets", *p)) continue;
            if (!p->pet()) {
                unknownKind("pets", *p);
                continue;
            }
            auto v = std::make_shared<GameIsoPlayerPet>(p);
            add(v, v);
        }
        for (const auto& g : player.garbages()) {
            if (!g || !placed(*g) || !onMap("garbages", *g)) continue;
            if (!g->garbage()) {
                unknownKind("garbages", *g);
                continue;
            }
            auto v = std::make_shared<GameIsoPlayerGarbage>(g);
            add(v, v);
        }
    } catch (const std::exception& e) {
        log::error(std::string("making the map objects failed: ") + e.what() +
                   "; the rest is left out");
    }
    // With no objects no ready signal would ever come; 0 of 0 counts as complete, so the scenes
    // are marked here.
    checkAllReady();
    log::debug("PlayerMapObjects: " + std::to_string(views_.size()) + " objects, " +
               std::to_string(requested_.size()) + " skin libraries asked for");
}

// Puts the listed decorations on land the player has not bought. The records are made here from
// the block data and are not added to the player's lists. Returns the number of views made.
int PlayerMapObjects::addLandDecorations(const Player& player) {
    const GameObjectManager& db = GameObjectManager::getInstance();
    std::vector<Need> wanted;
    std::vector<std::pair<MapObjectRefPtr, std::shared_ptr<iso::IsoStaticEntity>>> made;
    for (const auto& [id, block] : db.getExtendInfoMap()) {
        // The block's own point decides for the whole block: once it is among the bought points,
        // none of its decorations are placed.
        if (!block || player.checkPointInExpanedMapPoints(GridPoint(block->iso_x, block->iso_y)))
            continue;
        for (const auto& entry : block->garbages()) {
            const std::string itemid = std::to_string(entry.id);
            std::shared_ptr<AbstractGamePlayerAssectObject> model;
            // The prop table is asked first, so an id known as both prop and garbage becomes a
            // prop. An id known as both building and garbage places nothing.
            if (db.getPropById(itemid)) {
                auto prop = std::make_shared<PlayerProp>();
                prop->setItemid(itemid);
                model = prop;
            } else if (!db.getBuildingById(itemid) && db.getGarbageById(itemid)) {
                auto garbage = std::make_shared<PlayerGarbage>();
                garbage->setItemid(itemid);
                model = garbage;
            }
            // A building kind, or no kind at all, places nothing.
            if (!model) continue;
            model->setGridX(entry.iso_x);
            model->setGridY(entry.iso_y);
            if (!onMap(("ExtendMapInfo " + id).c_str(), *model)) continue;
            // Each decoration has its own try, so one that fails does not stop the rest.
            try {
                if (auto prop = std::dynamic_pointer_cast<PlayerProp>(model)) {
                    auto v = std::make_shared<GameIsoPlayerProp>(prop);
                    made.emplace_back(v, v);
                    wanted.push_back(
                        {iso::IsoProp::cacheKeyFor(*prop),
                         address("prop_assets_url", iso::IsoProp::cacheKeyFor(*prop))});
                } else {
                    auto g = std::static_pointer_cast<PlayerGarbage>(model);
                    auto v = std::make_shared<GameIsoPlayerGarbage>(g);
                    made.emplace_back(v, v);
                    wanted.push_back({iso::IsoProp::cacheKeyFor(*g),
                                      address("others_assets_url", iso::IsoProp::cacheKeyFor(*g))});
                }
            } catch (const std::exception& e) {
                log::error("ExtendMapInfo " + id + ": the decoration " + itemid +
                           " failed: " + e.what());
            }
        }
    }
    loadLibraries(wanted);
    // Uses put and not add, so decorations do not hold up the ready count and ofKind does not
    // return them.
    for (const auto& [view, entity] : made) {
        put(view, entity);
        decorations_.push_back(view);
    }
    return static_cast<int>(made.size());
}

// Adds the starting roads and walls where none stands yet. With a road at (4, 5) in views_, a row
// for (4, 5) is skipped; buildings and plain props do not block a row. Returns how many were
// added.
int PlayerMapObjects::addInitialRoadsAndWalls(const std::vector<const Init*>& inits) {
    std::set<std::pair<int, int>> standing;
    for (const auto& v : views_)
        if (v->kind() == MapObjectRef::Kind::Road || v->kind() == MapObjectRef::Kind::Wall)
            standing.insert({v->gridX(), v->gridY()});
    int added = 0;
    for (const Init* row : inits) {
        if (!row || standing.count({row->iso_x, row->iso_y})) continue;
        auto prop = std::make_shared<PlayerProp>();
        prop->setItemid(row->item_id);
        prop->setGridX(row->iso_x);
        prop->setGridY(row->iso_y);
        if (!onMap("Init", *prop)) continue;
        if (!prop->prop()) {
            unknownKind("Init", *prop);
            continue;
        }
        try {
            auto v = std::make_shared<GameIsoPlayerProp>(prop);
            add(v, v);
        } catch (const std::exception& e) {
            log::error(std::string("the initial road or wall ") + row->item_id +
                       " failed: " + e.what());
            continue;
        }
        // The tile is marked only after the view was made, so a later row for it is skipped after
        // a success but still gets its turn after a failure.
        standing.insert({row->iso_x, row->iso_y});
        ++added;
    }
    checkAllReady();
    return added;
}

void PlayerMapObjects::onReady() {
    ++readyCount_;
    checkAllReady();
}

void PlayerMapObjects::checkAllReady() {
    // With three listeners, a count of 2 returns here and the third signal goes on. The flag keeps
    // further calls from marking the scenes again until add resets it.
    if (readyCount_ < static_cast<int>(readyListeners_.size()) || allReadyMarked_) return;
    allReadyMarked_ = true;
    markScenesDirty();
}

// Drops what this object holds but takes nothing off the map itself. It can be called repeatedly,
// and create relies on it for a fresh start.
void PlayerMapObjects::clear() {
    // The load listeners go before the batches are cancelled, so a cancel cannot call back into a
    // half-cleared object.
    listeners_.dispose();
    for (const auto& batch : batches_) batch->cancel();
    batches_.clear();
    views_.clear();
    decorations_.clear();
    entities_.clear();
    requested_.clear();
    pending_ = 0;
    // Both sides of the ready count are reset together; a leftover on either side would make the
    // next count end too early or never.
    for (auto& h : readyListeners_) h.dispose();
    readyListeners_.clear();
    readyCount_ = 0;
    allReadyMarked_ = false;
}

// Returns the matches in the order they were added, as a new list that later changes to views_ do
// not touch.
std::vector<MapObjectRefPtr> PlayerMapObjects::ofKind(MapObjectRef::Kind k) const {
    std::vector<MapObjectRefPtr> out;
    for (const auto& v : views_)
        if (v->kind() == k) out.push_back(v);
    return out;
}

}  // namespace dvk
