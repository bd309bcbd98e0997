/*
 * Declares the service through which the program requests loads and looks up loaded classes. The
 * cache and the profiler are shared with the engine built from them, so all three are replaced
 * together by initialize().
 */
#pragma once
// The one load service. A repeated initialize puts a new engine in front;
// what the earlier one holds finishes there.

#include <vector>

#include "game/util/Singleton.h"
#include "net/loader/ITavroLoadService.h"
#include "net/loader/TavroLoader.h"

namespace dvk {

class TavroLoadService final : public ITavroLoadService, public Singleton<TavroLoadService> {
public:
    static constexpr const char* kClassName = "dvk::TavroLoadService";
    explicit TavroLoadService(Guard g);

    void initialize(std::shared_ptr<ITavroCacheManager> cache,
                    std::shared_ptr<ITavroBandwidthProfiler> profiler) override;
    ClassDefinition getClassDefinition(const std::string& name) const override;
    ClassDefinition getDomainClassDefinition(const std::string& url,
                                             const std::string& name) const override;
    bool hasDomainClassDefinition(const std::string& url, const std::string& name) const override;
    bool hasClassDefinition(const std::string& name) const override;
    void load(const LoadItemPtr& item) override;
    void precache(const std::string& url) override;
    // Returns the cache in use now. After another initialize() a pointer fetched earlier still
    // refers to the previous cache, so fetch it anew rather than keep it.
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return cache_; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override {
        return profiler_;
    }
    std::string toString() const override;
    // A plain pointer without ownership: initialize() may destroy the engine behind it if that
    // engine is idle.
    TavroLoader* engine() const { return loader_.get(); }

private:
    std::shared_ptr<ITavroCacheManager> cache_;
    std::shared_ptr<ITavroBandwidthProfiler> profiler_;
    std::shared_ptr<TavroLoader> loader_;
    std::vector<std::shared_ptr<TavroLoader>> earlier_;  // finishing what they were given
    std::vector<LoadItemPtr> precached_;
};

}  // namespace dvk
