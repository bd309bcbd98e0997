/*
 * Decides whether a requested item is answered from the cache, joins a running transfer of its
 * address or takes a place in the priority queue; a batch is split into its children.
 * processQueue() starts at most one item per call, and the completion, error and cancel handlers
 * call it again to refill the slot they freed. current_ holds the running items, and pendingLoads_
 * holds for each running address the items sharing its transfer, the downloader first. hooks_
 * keeps the listeners that lead item events back here, and the three ending handlers detach the
 * item before they do anything else.
 */
#include "net/loader/TavroLoader.h"

#include <algorithm>

#include "game/util/GameLog.h"
#include "net/loader/ITavroBatchLoadItem.h"
#include "net/loader/TavroLoadEvent.h"

namespace dvk {

TavroLoader::TavroLoader(std::shared_ptr<ITavroCacheManager> cache,
                         std::shared_ptr<ITavroBandwidthProfiler> profiler, int limit)
    : cache_(std::move(cache)), profiler_(std::move(profiler)), maxConcurrentDownloads_(limit) {}

TavroLoader::~TavroLoader() {
    // The listeners capture a raw pointer to this engine, so they go first.
    hooks_.clear();
}

std::string TavroLoader::toString() const {
    return "PemuLoader: {currentDownloads: " + std::to_string(currentDownloads()) +
           ", _queue.length: " + std::to_string(queue_.size()) + "}";
}

std::size_t TavroLoader::waiting(const std::string& url) const {
    auto it = pendingLoads_.find(url);
    return it == pendingLoads_.end() ? 0 : it->second.size();
}

// Null once the item is detached or gone: the weak pointer does not keep a dropped item alive.
LoadItemPtr TavroLoader::hooked(const ITavroLoadItem* item) const {
    auto it = hooks_.find(item);
    return it == hooks_.end() ? nullptr : it->second.item.lock();
}

// The listeners hold the engine and the item's address only, which the
// listener lists keep in place; the item itself is found among the hooks.
void TavroLoader::attachCancel(const LoadItemPtr& item) {
    auto& h = hooks_[item.get()];
    h.item = item;
    const ITavroLoadItem* raw = item.get();
    h.cancel = item->listen(
        TavroLoadItemEvent::LOAD_CANCEL,
        [this, raw](Event&) {
            if (auto i = hooked(raw)) onLoadCancel(i);
        },
        LISTENER_PRIORITY);
}

void TavroLoader::attach(const LoadItemPtr& item) {
    attachCancel(item);
    auto& h = hooks_[item.get()];
    // An item attached a second time would otherwise run each handler twice per event.
    h.others.dispose();
    const ITavroLoadItem* raw = item.get();
    h.others += item->listen(
        TavroLoadEvent::LOAD_COMPLETE,
        [this, raw](Event&) {
            if (auto i = hooked(raw)) onLoadComplete(i);
        },
        LISTENER_PRIORITY);
    // Serves both error events; an event of another type is ignored.
    auto onError = [this, raw](Event& e) {
        auto i = hooked(raw);
        auto* err = e.as<TavroLoadErrorEvent>();
        if (i && err) onLoadError(i, *err);
    };
    h.others += item->listen(TavroLoadErrorEvent::LOAD_ERROR, onError, LISTENER_PRIORITY);
    h.others += item->listen(TavroLoadErrorEvent::LOAD_SECURITY_ERROR, onError, LISTENER_PRIORITY);
    h.others += item->listen(
        TavroLoadPriorityEvent::CHANGE,
        [this, raw](Event&) {
            if (auto i = hooked(raw)) onPriorityChange(i);
        },
        LISTENER_PRIORITY);
}

void TavroLoader::detach(const ITavroLoadItem* item, bool keepCancel) {
    auto it = hooks_.find(item);
    if (it == hooks_.end()) return;
    // A waiter keeps its cancel listener, or it could not leave the waiting list when cancelled.
    if (keepCancel) {
        it->second.others.dispose();
    } else {
        hooks_.erase(it);
    }
}

void TavroLoader::load(const LoadItemPtr& item) {
    if (!item) return;
    if (item->cancelled()) {
        GameLog::printError("TavroLoader: refused a cancelled item: ", item->toString());
        return;
    }
    const std::string& url = item->url();
    if (!url.empty() && item->useCache() && cache_->containsKey(url)) {
        if (GameLog::printing())
            GameLog::print("The cache contains: ", url,
                           "; Returning new cached instance of: ", item->toString());
        item->setData(cache_->get(url));
        return;
    }
    auto pending = pendingLoads_.find(url);
    if (!url.empty() && pending != pendingLoads_.end()) {
        if (GameLog::printing())
            GameLog::print("Adding ", item->toString(),
                       " to the pendingLoads list since an item with the same url is already "
                       "loading. _pendingLoads[loadItem.url].length before: ",
                       pending->second.size());
        // An item joins whatever its useCache() says; onLoadComplete() requests it again if it
        // does not accept the cache.
        pending->second.push_back(item);
        attachCancel(item);  // so that a cancelled waiter can leave the list
        return;
    }
    if (auto* batch = dynamic_cast<ITavroBatchLoadItem*>(item.get())) {
        // The list is copied, since loading a child may run listeners that change the batch. The
        // batch itself is neither attached nor queued.
        for (const auto& child : std::vector<LoadItemPtr>(batch->getBatch())) load(child);
        return;
    }
    // Listening starts before the item can run, because load() may fail at once, as it does for an
    // empty movie address.
    attach(item);
    enqueue(item);
    processQueue();
}

void TavroLoader::processQueue() {
    GameLog::print("_requestedQueue.size: ", queue_.size());
    if (queue_.isEmpty()) {
        GameLog::print("_requestedQueue.size is 0");
        return;
    }
    GameLog::print("_currentDownloadsMap.size: ", current_.size(),
                   ", _maxConcurrentDownloads: ", maxConcurrentDownloads_);
    if (currentDownloads() >= maxConcurrentDownloads_) return;
    LoadItemPtr item = queue_.dequeue();
    // dequeue() does not go through unqueue(), so the count is lowered by hand.
    uncount(item->url());
    // Entered before load(), so that an item ending inside that call is already known as running.
    current_[item.get()] = item;
    auto& list = pendingLoads_[item->url()];
    list = {item};
    // With three queued items for one address, the first is dequeued and the count falls from 3 to
    // 2; the other two then move from the queue to this list, and one transfer serves all three.
    if (queuedUrls_.count(item->url())) {
        for (const auto& other : queue_.toArray()) {
            if (other->url() != item->url()) continue;
            detach(other.get(), true);
            unqueue(other);
            pendingLoads_[item->url()].push_back(other);
        }
    }
    if (GameLog::printing()) GameLog::print("Starting load on item: ", item->toString());
    // The profiler must listen before load() to hear the start event.
    profiler_->monitor(item);
    item->load();
}

void TavroLoader::forget(const LoadItemPtr& item) {
    current_.erase(item.get());
    unqueue(item);
}

void TavroLoader::enqueue(const LoadItemPtr& item) {
    const int before = queue_.size();
    // An unchanged size means that the queue did not take the item, so the count must not grow.
    if (queue_.enqueue(item) != before) ++queuedUrls_[item->url()];
}

bool TavroLoader::unqueue(const LoadItemPtr& item) {
    if (!queue_.remove(item)) return false;
    uncount(item->url());
    return true;
}

void TavroLoader::uncount(const std::string& url) {
    auto it = queuedUrls_.find(url);
    // The entry is erased at zero, because processQueue() tests only whether it exists.
    if (it != queuedUrls_.end() && --it->second <= 0) queuedUrls_.erase(it);
}

std::vector<LoadItemPtr> TavroLoader::closeList(const std::string& url) {
    auto it = pendingLoads_.find(url);
    if (it == pendingLoads_.end()) return {};
    auto list = std::move(it->second);
    // The list is gone before its waiters are handled; a waiter loaded again would otherwise join
    // the finished transfer.
    pendingLoads_.erase(it);
    return list;
}

void TavroLoader::onLoadComplete(const LoadItemPtr& item) {
    detach(item.get());
    const std::string url = item->url();
    // A failure to cache is only logged: the waiters then find nothing in the cache and are loaded
    // again.
    try {
        cache_->add(url, item->data());
        if (auto* img = dynamic_cast<ITavroLoadImage*>(item.get()))
            cache_->addDomain(url, img->getDomain());
    } catch (const std::exception& e) {
        GameLog::print("Failed to cache loaded item = " + item->toString() + ": " + e.what());
    }
    // An item that was not the downloader leaves the list alone, since it belongs to another
    // item's transfer.
    auto list = current_.count(item.get()) ? closeList(url) : std::vector<LoadItemPtr>{};
    for (const auto& waiter : list) {
        // A listener run for an earlier waiter may have cancelled or filled this one.
        if (waiter == item || waiter->hasData() || waiter->cancelled()) continue;
        if (waiter->useCache() && cache_->containsKey(url)) {
            // Detached first, so that its own completion does not come back to this handler.
            detach(waiter.get());
            waiter->setData(cache_->get(url));
        } else {
            GameLog::print("Pending item not in cache, adding ", waiter->toString(),
                           " back into load list. pending.length: ", list.size());
            forget(waiter);
            detach(waiter.get());
            load(waiter);
        }
    }
    forget(item);
    profiler_->completeMonitor(item);
    processQueue();
}

void TavroLoader::onLoadError(const LoadItemPtr& item, const TavroLoadErrorEvent& event) {
    detach(item.get());
    const std::string url = item->url();
    if (event.logAsError) GameLog::print("Error loading ", url, " - ", event.error);
    // Read before forget(), which erases the item from current_.
    bool wasRunning = current_.count(item.get()) > 0;
    forget(item);
    auto list = wasRunning ? closeList(url) : std::vector<LoadItemPtr>{};
    profiler_->cancelMonitor(item);
    processQueue();
    GameLog::printError("load failed: ", event.toString(), "::", url);
    // every waiter of the failed transfer hears the failure as its own
    for (const auto& waiter : list) {
        if (waiter == item || waiter->cancelled()) continue;
        // Without this, failWith() would lead back into onLoadError() for each waiter.
        detach(waiter.get());
        waiter->failWith(event);
    }
}

void TavroLoader::onLoadCancel(const LoadItemPtr& item) {
    detach(item.get());
    if (GameLog::printing()) GameLog::print("Load canceled for: ", item->toString());
    const std::string url = item->url();
    if (current_.count(item.get())) {
        // The slot is freed before the waiters ask again: the first can then start, and later ones
        // join its new list.
        forget(item);
        auto list = closeList(url);
        profiler_->cancelMonitor(item);
        // the waiters still want the file: they ask again
        for (const auto& waiter : list) {
            if (waiter == item || waiter->cancelled()) continue;
            detach(waiter.get());
            load(waiter);
        }
    } else if (unqueue(item)) {
        profiler_->cancelMonitor(item);
    } else {
        auto it = pendingLoads_.find(url);
        if (it != pendingLoads_.end()) {
            auto& l = it->second;
            // The search skips the first entry, the downloader; an item that reaches this branch
            // is not running and can only stand behind it.
            l.erase(std::remove(l.begin() + (l.empty() ? 0 : 1), l.end(), item), l.end());
        }
    }
    processQueue();
}

void TavroLoader::onPriorityChange(const LoadItemPtr& item) {
    queue_.reprioritize(item, item->priority());
}

}  // namespace dvk
