/*
 * Lets a test decide when and how each load ends. load() only stores the item; the test later
 * picks it from items and passes it to complete() or fail(), which end the load through the item
 * itself, so whoever waits on it is told in the usual way. The remaining interface methods give
 * empty answers.
 */
#pragma once
// A load service that keeps the items it is given; tests complete or fail
// them. With `cached` set an item completes inside load(), as a cached
// address does.

#include <map>
#include <vector>

#include "RecordingMixer.h"
#include "net/loader/ITavroLoadService.h"
#include "net/loader/TavroLoadEvent.h"

namespace dvk::test {

class FakeLoadService : public ITavroLoadService {
public:
    void initialize(std::shared_ptr<ITavroCacheManager>,
                    std::shared_ptr<ITavroBandwidthProfiler>) override {}
    ClassDefinition getClassDefinition(const std::string&) const override { return {}; }
    ClassDefinition getDomainClassDefinition(const std::string&,
                                             const std::string&) const override {
        return {};
    }
    bool hasDomainClassDefinition(const std::string&, const std::string&) const override {
        return false;
    }
    bool hasClassDefinition(const std::string&) const override { return false; }
    void load(const LoadItemPtr& item) override {
        // Stored before it may complete: completing can lead to another load(), and items should
        // keep the order of the requests.
        items.push_back(item);
        if (auto it = cached.find(item->url()); it != cached.end()) complete(item, it->second);
    }
    void precache(const std::string&) override {}
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return nullptr; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override { return nullptr; }
    std::string toString() const override { return "FakeLoadService"; }

    // The item gets a sound whatever its address is; tests of images and animations pass no bytes
    // and only need the load to end.
    static void complete(const LoadItemPtr& item, const std::vector<std::uint8_t>& bytes) {
        auto s = std::make_shared<LoadedSound>();
        s->url = item->url();
        s->bytes = std::make_shared<const net::Bytes>(bytes);
        item->setData(LoadData::ofSound(std::move(s)));
    }
    // The type lets a test tell a security error from a plain load error.
    static void fail(const LoadItemPtr& item, const char* type = TavroLoadErrorEvent::LOAD_ERROR) {
        item->failWith(TavroLoadErrorEvent(type, item->url(), 0, "refused"));
    }

    // Nothing here removes entries, so a test finds the next request by its index.
    std::vector<LoadItemPtr> items;
    // Looked up only inside load(), so an address must be entered before it is requested.
    std::map<std::string, std::vector<std::uint8_t>> cached;
};

}  // namespace dvk::test
