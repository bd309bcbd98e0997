#include "game/view/iso/map/PlayerMapObjects.h"

#include <algorithm>
#include <set>

#include "game/control/GameMap.h"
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
    for (const auto& b : player.buildings())
        if (b && placed(*b)) need(iso::IsoBuilding::cacheKeyFor(*b), "building_assets_url");
    for (const auto* list : {&player.props(), &player.road_walls()})
        for (const auto& p : *list)
            if (p && placed(*p)) need(iso::IsoProp::cacheKeyFor(*p), "prop_assets_url");
    for (const auto& p : player.pets())
        if (p && placed(*p)) need(iso::IsoPet::cacheKeyFor(*p), "pet_assets_url");
    for (const auto& g : player.garbages())
        if (g && placed(*g)) need(iso::IsoProp::cacheKeyFor(*g), "others_assets_url");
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
    if (map_.isoStage()) map_.isoStage()->markRoadSceneDirty(true);
}

void PlayerMapObjects::add(const MapObjectRefPtr& view,
                           const std::shared_ptr<iso::IsoStaticEntity>& entity) {
    entity->initialize();
    const bool onRoadLayer =
        view->kind() == MapObjectRef::Kind::Road || view->kind() == MapObjectRef::Kind::Wall;
    map_.addObject(entity, onRoadLayer ? iso::IsoStageConstants::ROAD_SCENE : "");
    views_.push_back(view);
    entities_.push_back(entity);
}

void PlayerMapObjects::create(Player& player) {
    clear();
    markBoughtLand(map_, player);
    loadLibraries(needs(player));
    for (const auto& b : player.buildings()) {
        if (!b || !placed(*b)) continue;
        auto v = std::make_shared<GameIsoPlayerBuilding>(b);
        add(v, v);
    }
    for (const auto* list : {&player.road_walls(), &player.props()})
        for (const auto& p : *list) {
            if (!p || !placed(*p)) continue;
            auto v = std::make_shared<GameIsoPlayerProp>(p);
            add(v, v);
        }
    for (const auto& p : player.pets()) {
        if (!p || !placed(*p)) continue;
        auto v = std::make_shared<GameIsoPlayerPet>(p);
        add(v, v);
    }
    for (const auto& g : player.garbages()) {
        if (!g || !placed(*g)) continue;
        auto v = std::make_shared<GameIsoPlayerGarbage>(g);
        add(v, v);
    }
    if (map_.isoStage()) map_.isoStage()->markRoadSceneDirty(true);
    log::debug("PlayerMapObjects: " + std::to_string(views_.size()) + " objects, " +
               std::to_string(requested_.size()) + " skin libraries asked for");
}

void PlayerMapObjects::clear() {
    listeners_.dispose();
    if (batch_) batch_->cancel();
    batch_.reset();
    views_.clear();
    entities_.clear();
    requested_.clear();
    pending_ = 0;
}

std::vector<MapObjectRefPtr> PlayerMapObjects::ofKind(MapObjectRef::Kind k) const {
    std::vector<MapObjectRefPtr> out;
    for (const auto& v : views_)
        if (v->kind() == k) out.push_back(v);
    return out;
}

}  // namespace dvk
