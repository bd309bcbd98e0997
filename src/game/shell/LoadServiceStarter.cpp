/*
 * Wires up the asset loading in one call: the cache manager and the profiler go to the load
 * service, while the cache buster, asset host and transport are set on TavroLoadItem. The
 * transport is owned here but handed over as a raw pointer, so the destructor has to undo the
 * wiring before the members go.
 */
#include "game/shell/LoadServiceStarter.h"

#include "game/util/GameLog.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/DiskCachedTransport.h"
#include "net/loader/cache/NoTavroManager.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/GameSession.h"

namespace dvk {

namespace {
// The session is looked up at each call, so the value follows whichever session is active then.
std::optional<std::string> sessionBuster() {
    GameSession* s = GameSession::activeSession();
    if (!s) return std::nullopt;
    return s->cache_buster();
}
}  // namespace

LoadServiceStarter::LoadServiceStarter(std::string diskCacheFolder)
    : diskCacheFolder_(std::move(diskCacheFolder)) {}

LoadServiceStarter::~LoadServiceStarter() {
    // the service's transfers end before the transport they run on
    if (initialized_) TavroLoadService::destroyInstance();
    // Cleared while transport_ is still alive, as members are destroyed only after this body.
    if (transport_) TavroLoadItem::setTransport(nullptr);
    TavroLoadItem::setCacheBusterSource({});
}

void LoadServiceStarter::initialize(CacheKind cache) {
    std::shared_ptr<ITavroCacheManager> manager;
    if (cache == CacheKind::Caching) {
        manager = std::make_shared<TavroCacheManager>();
    } else {
        GameLog::printError(
            "loader: LOAD_CACHE_ENABLED is off: nothing is kept and art is not found by name");
        manager = std::make_shared<NoTavroManager>();
    }
    TavroLoadService::getInstance().initialize(manager, std::make_shared<TavroBandwidthProfiler>());
    TavroLoadItem::setCacheBusterSource(sessionBuster);
    TavroLoadItem::setAssetHost(DeploymentSettings::current().get("asset_host"));
    // A later call keeps the first transport; replacing it would free the object whose address was
    // already handed out.
    if (!diskCacheFolder_.empty() && !transport_) {
        auto disk = std::make_shared<DiskCache>(diskCacheFolder_);
        if (disk->usable()) {
            transport_ = std::make_unique<DiskCachedTransport>(
                disk, []() -> net::HttpTransport& { return net::HttpTransport::current(); },
                [] { return sessionBuster().value_or(""); });
            TavroLoadItem::setTransport(transport_.get());
        }
    }
    initialized_ = true;
    GameLog::print("loader: started, ", cache == CacheKind::Caching ? "caching" : "not caching");
}

}  // namespace dvk
