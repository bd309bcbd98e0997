#include "game/view/iso/map/PlayerMapObjects.h"

#include <algorithm>
#include <exception>
#include <set>

#include "game/view/iso/map/GameMap.h"
#include "game/model/Init.h"
#include "game/model/Prop.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "game/util/MapConfig.h"
#include "game/view/iso/map/GameIsoPlayerViews.h"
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

constexpr int kBlock = 8;

bool placed(const AbstractGamePlayerAssectObject& m) {
    return m.gridX() >= 0 && m.gridY() >= 0;
}

std::string address(const char* envKey, const std::string& key) {
    return MapConfig::fillTemplate(MapConfig::getInstance().getValue(envKey), key);
}

}  // namespace

PlayerMapObjects::~PlayerMapObjects() {
    clear();
}

void PlayerMapObjects::markBoughtLand(GameMap& map, const Player& player) {
    for (const GridPoint& p : player.expanedMapPoints())
        for (int x = p.x; x < p.x + kBlock; ++x)
            for (int y = p.y; y < p.y + kBlock; ++y)
                if (iso::Tile* t = map.getTileAt(x, y)) t->setExpaned(true);
}

std::vector<PlayerMapObjects::Need> PlayerMapObjects::needs(const Player& player) const {
    std::vector<Need> out;
    auto need = [&](const std::string& key, const char* envKey) {
        if (!key.empty()) out.push_back({key, address(envKey, key)});
    };
    // Only what create makes: known kinds on the map.
    auto shown = [&](const auto& m, const void* kind) {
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
    std::set<std::string> urls;
    for (const Need& n : needs)
        if (!SymbolRegistry::global().has(n.key) && !n.url.empty()) urls.insert(n.url);
    if (urls.empty()) return;
    std::vector<LoadItemPtr> items;
    for (const std::string& url : urls) {
        auto item = std::make_shared<TavroLoadSwf>(url, TavroLoadPriorities::MAP_PRIORITY);
        listeners_ += item->listen(TavroLoadEvent::LOAD_COMPLETE, [this, url](Event&) {
            --pending_;
            onLibrary(url);
        });
        listeners_ += item->listen(TavroLoadErrorEvent::LOAD_ERROR, [this, url](Event&) {
            --pending_;
            log::error("the skin library " + url +
                       " did not load; its entities keep their placeholders");
        });
        ++pending_;
        items.push_back(item);
        requested_.push_back(url);
    }
    batch_ = std::make_shared<TavroBatchLoadItem>(std::move(items));
    TavroLoadService::getInstance().load(batch_);
}

void PlayerMapObjects::onLibrary(const std::string& url) {
    for (const auto& weak : entities_) {
        auto e = weak.lock();
        if (!e || e->disposed() || e->hasSkin() || e->assetURL() != url) continue;
        e->initialize();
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

void PlayerMapObjects::add(const MapObjectRefPtr& view,
                           const std::shared_ptr<iso::IsoStaticEntity>& entity) {
    entity->initialize();
    const bool onRoadLayer =
        view->kind() == MapObjectRef::Kind::Road || view->kind() == MapObjectRef::Kind::Wall;
    map_.addObject(entity, onRoadLayer ? iso::IsoStageConstants::ROAD_SCENE : "");
    views_.push_back(view);
    entities_.push_back(entity);
    // The first ready signal counts; later ones change nothing.
    auto counted = std::make_shared<bool>(false);
    allReadyMarked_ = false;
    readyListeners_.push_back(entity->listenReady([this, counted](Event&) {
        if (*counted) return;
        *counted = true;
        onReady();
    }));
}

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

void PlayerMapObjects::create(Player& player) {
    clear();
    markBoughtLand(map_, player);
    loadLibraries(needs(player));
    // A failure while making the views leaves out the rest; the views made
    // are counted, so the ready count still comes to its end.
    try {
        for (const auto& b : player.buildings()) {
            if (!b || !placed(*b) || !onMap("buildings", *b)) continue;
            if (!b->building()) {
                unknownKind("buildings", *b);
                continue;
            }
            auto v = std::make_shared<GameIsoPlayerBuilding>(b);
            add(v, v);
        }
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
    checkAllReady();
    log::debug("PlayerMapObjects: " + std::to_string(views_.size()) + " objects, " +
               std::to_string(requested_.size()) + " skin libraries asked for");
}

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
    if (readyCount_ < static_cast<int>(readyListeners_.size()) || allReadyMarked_) return;
    allReadyMarked_ = true;
    markScenesDirty();
}

void PlayerMapObjects::clear() {
    listeners_.dispose();
    if (batch_) batch_->cancel();
    batch_.reset();
    views_.clear();
    entities_.clear();
    requested_.clear();
    pending_ = 0;
    for (auto& h : readyListeners_) h.dispose();
    readyListeners_.clear();
    readyCount_ = 0;
    allReadyMarked_ = false;
}

std::vector<MapObjectRefPtr> PlayerMapObjects::ofKind(MapObjectRef::Kind k) const {
    std::vector<MapObjectRefPtr> out;
    for (const auto& v : views_)
        if (v->kind() == k) out.push_back(v);
    return out;
}

}  // namespace dvk
