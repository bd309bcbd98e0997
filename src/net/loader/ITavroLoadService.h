#pragma once
// The asset load service: hand it an item (with listeners attached) and it
// queues, coalesces and caches the request; it also answers class lookups
// in the loaded libraries.

#include <memory>
#include <string>

#include "net/loader/ITavroLoadItem.h"
#include "net/loader/bandwidth/ITavroBandwidthProfiler.h"
#include "net/loader/cache/ITavroCacheManager.h"

namespace dvk {

class ITavroLoadService {
public:
    virtual ~ITavroLoadService() = default;
    virtual void initialize(std::shared_ptr<ITavroCacheManager> cache,
                            std::shared_ptr<ITavroBandwidthProfiler> profiler) = 0;
    virtual ClassDefinition getClassDefinition(const std::string& name) const = 0;
    virtual ClassDefinition getDomainClassDefinition(const std::string& url,
                                                     const std::string& name) const = 0;
    virtual bool hasDomainClassDefinition(const std::string& url,
                                          const std::string& name) const = 0;
    virtual bool hasClassDefinition(const std::string& name) const = 0;
    virtual void load(const LoadItemPtr& item) = 0;
    virtual void precache(const std::string& url) = 0;
    virtual std::shared_ptr<ITavroCacheManager> cacheManager() const = 0;
    virtual std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const = 0;
    virtual std::string toString() const = 0;
};

}  // namespace dvk
