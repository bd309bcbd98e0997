/*
 * Sets the contract for an engine that accepts load items, reports its current and maximum
 * downloads, and shares ownership of its cache manager and bandwidth profiler with callers. It has
 * no state of its own.
 */
#pragma once
// The queue engine behind the load service.

#include <memory>
#include <string>

#include "net/loader/ITavroLoadItem.h"
#include "net/loader/bandwidth/ITavroBandwidthProfiler.h"
#include "net/loader/cache/ITavroCacheManager.h"

namespace dvk {

class ITavroLoader {
public:
    virtual ~ITavroLoader() = default;
    virtual void load(const LoadItemPtr& item) = 0;
    virtual int currentDownloads() const = 0;
    virtual int maxConcurrentDownloads() const = 0;
    virtual std::shared_ptr<ITavroCacheManager> cacheManager() const = 0;
    virtual std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const = 0;
    virtual std::string toString() const = 0;
};

}  // namespace dvk
