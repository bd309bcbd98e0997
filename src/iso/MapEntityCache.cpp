/*
 * Keeps one shared record per skin key, and on removal takes the record out of the map before
 * disposing it, so that no lookup can find it half disposed.
 */
#include "iso/MapEntityCache.h"

#include <stdexcept>

namespace dvk::iso {

// emplace leaves an existing entry alone, so on a duplicate key the caller must go on with the
// returned record, not the one it passed in.
SkinRecordPtr MapEntityCache::add(const std::string& key, SkinRecordPtr record) {
    auto [it, added] = records_.emplace(key, std::move(record));
    return it->second;
}

bool MapEntityCache::contains(const std::string& key) const {
    return records_.count(key) > 0;
}

SkinRecordPtr MapEntityCache::getZhenXing(const std::string& key) const {
    auto it = records_.find(key);
    if (it == records_.end())
        throw std::out_of_range("Couldn't retrieve " + key + " from IMOCache!");
    return it->second;
}

void MapEntityCache::remove(const std::string& key) {
    auto it = records_.find(key);
    if (it == records_.end()) return;
    // Entities that still show the frames keep them alive; the record lets go.
    SkinRecordPtr r = std::move(it->second);
    records_.erase(it);
    r->dispose();
}

void MapEntityCache::clear(const std::set<std::string>& kept) {
    for (auto it = records_.begin(); it != records_.end();) {
        if (kept.count(it->first)) {
            ++it;
            continue;
        }
        SkinRecordPtr r = std::move(it->second);
        // erase returns the next entry, which keeps the loop valid while entries go.
        it = records_.erase(it);
        r->dispose();
    }
}

}  // namespace dvk::iso
