#pragma once
// Holds the quest data that replies carry in their metadata until the game's
// start-up is complete, then gives it to the quest manager, in arrival order.

#include <deque>
#include <functional>

#include "game/util/Singleton.h"
#include "runtime/Value.h"

namespace dvk {

struct PendingUpdateHandlers {
    std::function<bool()> isStartupComplete;
    std::function<void(const Value&)> dealQuests;
    std::function<void(const Value&)> updateMetadataQuest;
};

class PendingUpdateController : public Singleton<PendingUpdateController, SingletonFailure::Plain> {
public:
    explicit PendingUpdateController(Guard g) : Singleton(g) {}

    void setHandlers(PendingUpdateHandlers handlers) { handlers_ = std::move(handlers); }
    const PendingUpdateHandlers& handlers() const { return handlers_; }

    // Appends; runs the list at once when start-up is complete.
    void queueUpdateData(const Value& metadata);
    // Nothing before start-up is complete; afterwards applies and removes the
    // held objects one by one until none is left. An object is taken off the
    // list before it is applied, so an error never applies it twice.
    void runPendingUpdates();
    std::size_t pendingCount() const { return pending_.size(); }

private:
    void applyUpdate(const Value& metadata);
    bool startupComplete() const {
        return handlers_.isStartupComplete && handlers_.isStartupComplete();
    }

    PendingUpdateHandlers handlers_;
    std::deque<Value> pending_;
};

}  // namespace dvk
