#pragma once
// The cache that keeps nothing: every answer is "not there", class lookups
// included.

#include "net/loader/cache/ITavroCacheManager.h"

namespace dvk {

class NoTavroManager final : public ITavroCacheManager {
public:
    void add(const std::string&, const LoadData&) override {}
    void addDomain(const std::string&, SymbolLibraryPtr) override {}
    LoadData get(const std::string&, bool = true) const override { return {}; }
    SymbolLibraryPtr getDomain(const std::string&) const override { return nullptr; }
    bool containsKey(const std::string&) const override { return false; }
    ClassDefinition getClassDefinition(const std::string&) const override { return {}; }
    bool hasClassDefinition(const std::string&) const override { return false; }
    void remove(const std::string&) override {}
    ClassDefinition getDomainClassDefinition(const std::string&,
                                             const std::string&) const override {
        return {};
    }
    bool hasDomainClassDefinition(const std::string&, const std::string&) const override {
        return false;
    }
    bool contains(const LoadData&) const override { return false; }
    void clear() override {}
    std::unique_ptr<ds::Iterator<LoadData>> getIterator() const override { return nullptr; }
    int size() const override { return 0; }
    bool isEmpty() const override { return true; }
};

}  // namespace dvk
