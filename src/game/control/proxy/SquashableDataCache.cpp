/*
 * Keeps pending commands in one vector searched by key, so storing a key again overwrites its
 * command in place and draining empties the list.
 */
#include "game/control/proxy/SquashableDataCache.h"

namespace dvk {

void SquashableDataCache::markDataAsDirty(std::shared_ptr<IAmfCommand> command,
                                          const std::string& key) {
    for (auto& entry : entries_)
        if (entry.first == key) {
            entry.second = std::move(command);
            return;
        }
    entries_.emplace_back(key, std::move(command));
}

std::vector<std::shared_ptr<IAmfCommand>> SquashableDataCache::getAndClearDirtyData() {
    std::vector<std::shared_ptr<IAmfCommand>> out;
    for (auto& entry : entries_) out.push_back(std::move(entry.second));
    // Moving left null pointers in the entries, so they must go before anything is stored or
    // drained again.
    entries_.clear();
    return out;
}

}  // namespace dvk
