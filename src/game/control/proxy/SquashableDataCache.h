#pragma once
// Squashable data commands waiting for the next batch: only the latest one
// per key is kept, in the order the keys were first stored.

#include <memory>
#include <string>
#include <vector>

#include "game/util/Singleton.h"
#include "proxy/IAmfCommand.h"
#include "proxy/ISquashDataAmfCommand.h"

namespace dvk {

class SquashableDataCache : public Singleton<SquashableDataCache, SingletonFailure::Plain> {
public:
    explicit SquashableDataCache(Guard g) : Singleton(g) {}

    void markDataAsDirty(std::shared_ptr<IAmfCommand> command, const std::string& key);
    std::vector<std::shared_ptr<IAmfCommand>> getAndClearDirtyData();
    std::size_t size() const { return entries_.size(); }

private:
    std::vector<std::pair<std::string, std::shared_ptr<IAmfCommand>>> entries_;
};

}  // namespace dvk
