/*
 * Collects the art one building view can need, its present look and the sites of its construction
 * steps, and starts one load for each distinct library that is still lacking. The load callbacks
 * hold the view weakly and skin it once its current key is in the symbol registry. The loads and
 * their listeners go into the caller's ShopArtLoads, which keeps them alive while they run.
 */
#include "game/shell/ShopBuildingArt.h"

#include <string>
#include <utility>
#include <vector>

#include "game/model/player/PlayerBuilding.h"
#include "game/util/GameLog.h"
#include "game/util/MapConfig.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "iso/MapEntityCache.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

void loadShopBuildingArt(const std::shared_ptr<GameIsoPlayerBuilding>& view, ShopArtLoads& loads) {
    PlayerBuilding* record = view ? view->playerBuilding() : nullptr;
    if (!record) return;
    // key -> library address, for what is neither drawn nor cached yet
    std::vector<std::pair<std::string, std::string>> wanted{{view->cacheKey(), view->assetURL()}};
    const std::string sites = MapConfig::getInstance().getValue("building_assets_url");
    for (int step = 0; step < record->total_construct_step(); ++step) {
        const std::string key = view->constructionSkinKey(step);
        if (!key.empty()) wanted.emplace_back(key, MapConfig::fillTemplate(sites, key));
    }
    std::vector<std::string> urls;
    for (const auto& [key, url] : wanted) {
        // Art that is already registered or cached needs no load, and an entry without a key or an
        // address cannot be loaded.
        if (key.empty() || url.empty() || SymbolRegistry::global().has(key) ||
            iso::MapEntityCache::getInstance().contains(key))
            continue;
        // Several keys may share a library: three keys over two addresses give two loads.
        bool seen = false;
        for (const auto& u : urls) seen = seen || u == url;
        if (!seen) urls.push_back(url);
    }
    if (urls.empty()) return;
    std::weak_ptr<GameIsoPlayerBuilding> weak = view;
    for (const auto& url : urls) {
        auto library = std::make_shared<TavroLoadSwf>(url, TavroLoadPriorities::MAP_PRIORITY);
        // Each library that comes in may be the one the current look needs.
        auto arrived = [weak, url](bool ok) {
            // A failed load is logged but still goes on to the check below, which looks at the
            // registry and not at this load's result.
            if (!ok) GameLog::printError("shop: the art ", url, " did not load");
            auto v = weak.lock();
            if (v && !v->isDisposed() && !v->hasSkin() &&
                SymbolRegistry::global().has(v->cacheKey()))
                v->initialize();
        };
        // Listeners are attached before load() is called, so a completion raised during that call
        // is heard too.
        loads.listeners +=
            library->listen(TavroLoadEvent::LOAD_COMPLETE, [arrived](Event&) { arrived(true); });
        loads.listeners +=
            library->listen(TavroLoadErrorEvent::LOAD_ERROR, [arrived](Event&) { arrived(false); });
        loads.items.push_back(library);
        TavroLoadService::getInstance().load(library);
    }
}

}  // namespace dvk
