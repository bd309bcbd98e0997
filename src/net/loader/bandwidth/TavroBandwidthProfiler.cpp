/*
 * Keeps running totals from item events: monitor() listens for start and progress, and
 * completeMonitor() or cancelMonitor() takes the item off again. Loaded bytes are derived, not
 * summed: they are the counted total less what the running items still miss.
 */
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"

#include <algorithm>

#include "net/loader/TavroLoadEvent.h"

namespace dvk {

void TavroBandwidthProfiler::monitor(const LoadItemPtr& item) {
    ITavroLoadItem* raw = item.get();
    ListenerGroup g;
    g += item->listen(
        TavroLoadEvent::LOAD_START, [this, raw](Event&) { bytesTotal_ += raw->bytesTotal(); },
        LISTENER_PRIORITY);
    g += item->listen(
        TavroLoadEvent::LOAD_PROGRESS, [this](Event&) { recount(); }, LISTENER_PRIORITY);
    listeners_[raw] = std::move(g);
    filesLoading_.push_back(item);
    ++filesTotal_;
    maxFilesLoading_ = std::max(maxFilesLoading_, filesLoading());
}

// False for an item not being monitored, so a second ending of the same item changes no count.
bool TavroBandwidthProfiler::take(const LoadItemPtr& item) {
    auto it = std::find(filesLoading_.begin(), filesLoading_.end(), item);
    if (it == filesLoading_.end()) return false;
    filesLoading_.erase(it);
    listeners_.erase(item.get());
    return true;
}

void TavroBandwidthProfiler::completeMonitor(const LoadItemPtr& item) {
    if (!take(item)) return;
    ++filesLoaded_;
    // Comes after take(), so the finished item no longer adds missing bytes.
    recount();
    totalLoadTime_ += item->endTime() - item->startTime();
}

void TavroBandwidthProfiler::cancelMonitor(const LoadItemPtr& item) {
    if (!take(item)) return;
    --filesTotal_;
}

void TavroBandwidthProfiler::recount() {
    // With 300 bytes counted and two running items missing 50 and 100, 150 are loaded.
    std::int64_t missing = 0;
    for (const auto& i : filesLoading_)
        missing += std::max<std::int64_t>(0, i->bytesTotal() - i->bytesLoaded());
    // a total that grew past what its start counted must not go negative
    bytesLoaded_ = std::max<std::int64_t>(0, bytesTotal_ - missing);
}

double TavroBandwidthProfiler::averageDownloadSpeed() const {
    if (totalLoadTime_ <= 0) return 0;  // nothing finished yet
    // The bytes are cut to whole kB first: 10240 bytes in 2000 ms give 5, and 1535 bytes count as
    // 1 kB.
    return double(bytesLoaded_ / 1024) / (totalLoadTime_ / 1000);
}

}  // namespace dvk
