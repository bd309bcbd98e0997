/*
 * Puts one entry point in front of the current engine, its cache and its bandwidth profiler. Class
 * lookups go to the cache, load requests to the engine. The constructor calls initialize() with
 * nulls, so default parts exist from the start and a later call swaps all three.
 */
#include "net/loader/TavroLoadService.h"

#include "net/loader/TavroLoadImage.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"

namespace dvk {

TavroLoadService::TavroLoadService(Guard g) : Singleton(g) {
    initialize(nullptr, nullptr);
}

void TavroLoadService::initialize(std::shared_ptr<ITavroCacheManager> cache,
                                  std::shared_ptr<ITavroBandwidthProfiler> profiler) {
    cache_ = cache ? std::move(cache) : std::make_shared<TavroCacheManager>();
    profiler_ = profiler ? std::move(profiler) : std::make_shared<TavroBandwidthProfiler>();
    // loader_ is null on the call from the constructor. An engine with running or queued items is
    // kept in earlier_, because replacing loader_ could otherwise destroy it in mid-work; an idle
    // one is let go.
    if (loader_ && (loader_->currentDownloads() > 0 || loader_->queued() > 0))
        earlier_.push_back(loader_);
    loader_ = std::make_shared<TavroLoader>(cache_, profiler_);
}

ClassDefinition TavroLoadService::getClassDefinition(const std::string& name) const {
    return cache_->getClassDefinition(name);
}
ClassDefinition TavroLoadService::getDomainClassDefinition(const std::string& url,
                                                           const std::string& name) const {
    return cache_->getDomainClassDefinition(url, name);
}
bool TavroLoadService::hasDomainClassDefinition(const std::string& url,
                                                const std::string& name) const {
    return cache_->hasDomainClassDefinition(url, name);
}
bool TavroLoadService::hasClassDefinition(const std::string& name) const {
    return cache_->hasClassDefinition(name);
}

void TavroLoadService::load(const LoadItemPtr& item) {
    if (!item) return;
    // Done before the engine sees the item: 0 means no choice was made and becomes 40. For a batch
    // this reaches every child.
    if (item->priority() == 0) item->setPriority(TavroLoadPriorities::NORMAL_PRIORITY);
    loader_->load(item);
}

void TavroLoadService::precache(const std::string& url) {
    // Priority 10 ranks below the normal 40 and, not being 0, passes load() unchanged.
    auto item = std::make_shared<TavroLoadImage>(url, TavroLoadPriorities::PRECACHE_PRIORITY);
    precached_.push_back(item);  // kept alive until it is done
    load(item);
}

std::string TavroLoadService::toString() const {
    return loader_ ? loader_->toString() : "none";
}

}  // namespace dvk
