/*
 * Declares the calls that report a transfer's start and end, and the getters that read the totals.
 */
#pragma once
// Download statistics the queue engine feeds.

#include <cstdint>

#include "net/loader/ITavroLoadItem.h"

namespace dvk {

class ITavroBandwidthProfiler {
public:
    virtual ~ITavroBandwidthProfiler() = default;
    // Called before the item's load(), so that an implementation can listen for its start event.
    virtual void monitor(const LoadItemPtr& item) = 0;
    virtual void completeMonitor(const LoadItemPtr& item) = 0;
    // The engine calls this for failures as well as cancellations.
    virtual void cancelMonitor(const LoadItemPtr& item) = 0;
    virtual int filesLoading() const = 0;
    virtual int filesLoaded() const = 0;
    virtual int filesTotal() const = 0;
    virtual int maxFilesLoading() const = 0;
    virtual std::int64_t bytesLoaded() const = 0;
    virtual std::int64_t bytesTotal() const = 0;
    virtual double averageDownloadSpeed() const = 0;  // kB/s
    virtual double totalLoadTime() const = 0;         // s
};

}  // namespace dvk
