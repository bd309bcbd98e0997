/*
 * Keeps the id of each listener added through this class, grouped by type, so that
 * removeAllListeners can unregister them through the base dispatcher.
 */
#include "game/util/EventManager.h"

namespace dvk {

ListenerId EventManager::addEventListener(std::string_view type, Listener listener, bool useCapture,
                                          int priority, bool /*useWeakReference*/) {
    const ListenerId id = EventDispatcher::addEventListener(type, std::move(listener), priority);
    auto it = record_.find(type);
    if (it == record_.end()) it = record_.emplace(std::string(type), std::vector<Recorded>{}).first;
    it->second.push_back({id, useCapture});
    return id;
}

void EventManager::removeAllListeners() {
    // The loop runs over a local copy of the record, so a listener recorded meanwhile would go
    // into the fresh one and not disturb it.
    auto record = std::move(record_);
    record_.clear();
    for (const auto& [type, listeners] : record) {
        for (const Recorded& r : listeners) {
            if (!r.capture) removeEventListener(r.id);
        }
    }
}

std::size_t EventManager::recordedCount(std::string_view type) const {
    auto it = record_.find(type);
    return it == record_.end() ? 0 : it->second.size();
}

}  // namespace dvk
