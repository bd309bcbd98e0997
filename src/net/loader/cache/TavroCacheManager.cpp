#include "net/loader/cache/TavroCacheManager.h"

#include "game/util/GameLog.h"
#include "net/loader/cache/CopyRules.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {

void TavroCacheManager::add(const std::string& url, const LoadData& data) {
    if (url.empty() || data.empty()) return;
    if (data.kind == LoadData::Kind::Movie && data.movie) {
        // The stored copy of a movie is its own instance, made when it is
        // first handed out itself: copies are made from the library, so an
        // instance built now would mostly never be looked at.
        auto stored = std::make_shared<LoadedMovie>(*data.movie);
        stored->root = nullptr;
        cache_[url] = LoadData::ofMovie(std::move(stored));
        return;
    }
    cache_[url] = copyLoadData(data);
}

void TavroCacheManager::addDomain(const std::string& url, SymbolLibraryPtr domain) {
    if (GameLog::printing())  // (its parts cost a copy of the address)
        GameLog::print("addDomain(key: ", url, ", value: ", domain ? domain->url() : "null", ")");
    domainCache_[url] = std::move(domain);
}

LoadData TavroCacheManager::get(const std::string& url, bool copy) const {
    auto it = cache_.find(url);
    if (it == cache_.end()) return {};
    if (copy) return copyLoadData(it->second);
    const LoadData& stored = it->second;
    if (stored.kind == LoadData::Kind::Movie && stored.movie && !stored.movie->root)
        stored.movie->root = stored.movie->instantiate()->root;
    return stored;
}

SymbolLibraryPtr TavroCacheManager::getDomain(const std::string& url) const {
    auto it = domainCache_.find(url);
    return it == domainCache_.end() ? nullptr : it->second;
}

bool TavroCacheManager::containsKey(const std::string& url) const {
    return cache_.count(url) > 0;
}

ClassDefinition TavroCacheManager::getClassDefinition(const std::string& name) const {
    if (!SymbolRegistry::global().has(name)) return {};
    return [name] { return SymbolRegistry::global().create(name); };
}

bool TavroCacheManager::hasClassDefinition(const std::string& name) const {
    return SymbolRegistry::global().has(name);
}

void TavroCacheManager::remove(const std::string& url) {
    cache_.erase(url);
}

ClassDefinition TavroCacheManager::getDomainClassDefinition(const std::string& url,
                                                            const std::string& name) const {
    auto lib = getDomain(url);
    if (!lib || !lib->has(name)) return {};
    return [lib, name] { return lib->create(name); };
}

bool TavroCacheManager::hasDomainClassDefinition(const std::string& url,
                                                 const std::string& name) const {
    auto lib = getDomain(url);
    return lib && lib->has(name);
}

}  // namespace dvk
