#pragma once
// Counts the transfers the engine runs: files running, finished and
// started, the most at once, bytes counted and loaded (signed, never below
// 0), summed transfer time and the average speed (0 before any finished).

#include <unordered_map>
#include <vector>

#include "net/loader/bandwidth/ITavroBandwidthProfiler.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class TavroBandwidthProfiler final : public ITavroBandwidthProfiler {
public:
    static constexpr int LISTENER_PRIORITY = 500000;

    void monitor(const LoadItemPtr& item) override;
    void completeMonitor(const LoadItemPtr& item) override;
    void cancelMonitor(const LoadItemPtr& item) override;
    int filesLoading() const override { return static_cast<int>(filesLoading_.size()); }
    int filesLoaded() const override { return filesLoaded_; }
    int filesTotal() const override { return filesTotal_; }
    int maxFilesLoading() const override { return maxFilesLoading_; }
    std::int64_t bytesLoaded() const override { return bytesLoaded_; }
    std::int64_t bytesTotal() const override { return bytesTotal_; }
    double averageDownloadSpeed() const override;
    double totalLoadTime() const override { return totalLoadTime_ / 1000; }

private:
    bool take(const LoadItemPtr& item);
    void recount();
    std::vector<LoadItemPtr> filesLoading_;
    std::unordered_map<const ITavroLoadItem*, ListenerGroup> listeners_;
    int filesLoaded_ = 0, filesTotal_ = 0, maxFilesLoading_ = 0;
    std::int64_t bytesTotal_ = 0, bytesLoaded_ = 0;
    double totalLoadTime_ = 0;  // ms
};

}  // namespace dvk
