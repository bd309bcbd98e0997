#pragma once
// The queue engine: orders requests by priority, runs at most ten
// transfers at once, lets requests for an address being fetched wait for
// that transfer, answers repeats from the cache and feeds the statistics.
// Waiters of a failed transfer get the error too; those of a cancelled one
// are requested again; a cancelled waiter leaves alone.

#include <climits>
#include <string>
#include <unordered_map>
#include <vector>

#include "ds/PriorityQueue.h"
#include "net/loader/ITavroLoader.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class TavroLoadErrorEvent;

class TavroLoader final : public ITavroLoader {
public:
    static constexpr int LISTENER_PRIORITY = INT_MAX;

    TavroLoader(std::shared_ptr<ITavroCacheManager> cache,
                std::shared_ptr<ITavroBandwidthProfiler> profiler, int limit = 10);
    ~TavroLoader() override;

    void load(const LoadItemPtr& item) override;
    int currentDownloads() const override { return static_cast<int>(current_.size()); }
    int maxConcurrentDownloads() const override { return maxConcurrentDownloads_; }
    std::shared_ptr<ITavroCacheManager> cacheManager() const override { return cache_; }
    std::shared_ptr<ITavroBandwidthProfiler> bandwidthProfiler() const override {
        return profiler_;
    }
    std::string toString() const override;

    int queued() const { return queue_.size(); }
    // Items waiting for the running transfer of an address (the downloader first).
    std::size_t waiting(const std::string& url) const;

private:
    struct Hooks {
        std::weak_ptr<ITavroLoadItem> item;
        ListenerHandle cancel;
        ListenerGroup others;
    };
    // The item a listener of the engine hears from, while it is attached.
    LoadItemPtr hooked(const ITavroLoadItem* item) const;
    void attach(const LoadItemPtr& item);
    void attachCancel(const LoadItemPtr& item);
    void detach(const ITavroLoadItem* item, bool keepCancel = false);
    void processQueue();
    void onLoadComplete(const LoadItemPtr& item);
    void onLoadError(const LoadItemPtr& item, const TavroLoadErrorEvent& event);
    void onLoadCancel(const LoadItemPtr& item);
    void onPriorityChange(const LoadItemPtr& item);
    void forget(const LoadItemPtr& item);  // out of the running set and the queue
    std::vector<LoadItemPtr> closeList(const std::string& url);
    // The queue with a count of its items by address, so that starting an
    // item looks through the queue for others of its address only when
    // there are some (an item keeps its address while it is queued).
    void enqueue(const LoadItemPtr& item);
    bool unqueue(const LoadItemPtr& item);
    void uncount(const std::string& url);

    std::shared_ptr<ITavroCacheManager> cache_;
    std::shared_ptr<ITavroBandwidthProfiler> profiler_;
    int maxConcurrentDownloads_;
    ds::PriorityQueue<ITavroLoadItem> queue_;
    std::unordered_map<std::string, int> queuedUrls_;
    std::unordered_map<const ITavroLoadItem*, LoadItemPtr> current_;
    std::unordered_map<std::string, std::vector<LoadItemPtr>> pendingLoads_;
    std::unordered_map<const ITavroLoadItem*, Hooks> hooks_;
};

}  // namespace dvk
