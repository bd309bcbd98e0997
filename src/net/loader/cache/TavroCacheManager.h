#pragma once
// The cache that keeps every result and movie library for the program's
// life (no expiry, no size limit).

#include <unordered_map>

#include "net/loader/cache/ITavroCacheManager.h"

namespace dvk {

class TavroCacheManager final : public ITavroCacheManager {
public:
    void add(const std::string& url, const LoadData& data) override;
    void addDomain(const std::string& url, SymbolLibraryPtr domain) override;
    LoadData get(const std::string& url, bool copy = true) const override;
    SymbolLibraryPtr getDomain(const std::string& url) const override;
    bool containsKey(const std::string& url) const override;
    ClassDefinition getClassDefinition(const std::string& name) const override;
    bool hasClassDefinition(const std::string& name) const override;
    void remove(const std::string& url) override;
    ClassDefinition getDomainClassDefinition(const std::string& url,
                                             const std::string& name) const override;
    bool hasDomainClassDefinition(const std::string& url, const std::string& name) const override;

    bool contains(const LoadData&) const override { return false; }
    void clear() override { cache_.clear(); }
    std::unique_ptr<ds::Iterator<LoadData>> getIterator() const override { return nullptr; }
    int size() const override { return static_cast<int>(cache_.size()); }
    bool isEmpty() const override { return cache_.empty(); }

private:
    std::unordered_map<std::string, LoadData> cache_;
    std::unordered_map<std::string, SymbolLibraryPtr> domainCache_;
};

}  // namespace dvk
