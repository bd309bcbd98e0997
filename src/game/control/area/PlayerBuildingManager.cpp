/*
 * Gives registered building records their derived state on each game tick. records_ holds weak
 * pointers and keys_ the raw addresses at the same index, so both must change together. A pass
 * first updates the live records and then drops the expired ones.
 */
#include "game/control/area/PlayerBuildingManager.h"

#include <algorithm>

#include "game/control/GameLoop.h"
#include "game/control/GameTickEvent.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"

namespace dvk {

void PlayerBuildingManager::start() {
    pause_ = false;
    // A second start while listening only clears the pause flag.
    if (tick_.active()) return;
    tick_ = GameLoop::getInstance().listen(GameTickEvent::TICK, [this](Event&) { onTick(); });
}

void PlayerBuildingManager::stop() {
    pause_ = true;
    tick_.dispose();
}

void PlayerBuildingManager::dispose() {
    stop();
    pause_ = false;
    records_.clear();
    keys_.clear();
}

// Keys are compared as addresses and not dereferenced, so a record that has ended does no harm
// here.
bool PlayerBuildingManager::contains(const PlayerBuilding* record) const {
    return std::find(keys_.begin(), keys_.end(), record) != keys_.end();
}

void PlayerBuildingManager::add(const std::shared_ptr<PlayerBuilding>& record) {
    if (!record) return;
    auto it = std::find(keys_.begin(), keys_.end(), record.get());
    if (it != keys_.end()) {
        auto& held = records_[static_cast<std::size_t>(it - keys_.begin())];
        // A record that ended may leave its address to a new one.
        if (held.expired()) held = record;
        return;
    }
    records_.push_back(record);
    keys_.push_back(record.get());
}

void PlayerBuildingManager::remove(const PlayerBuilding* record) {
    auto it = std::find(keys_.begin(), keys_.end(), record);
    if (it == keys_.end()) return;
    records_.erase(records_.begin() + (it - keys_.begin()));
    keys_.erase(it);
}

void PlayerBuildingManager::updateBuilding(const PlayerBuilding* old,
                                           const std::shared_ptr<PlayerBuilding>& now) {
    // Removing first means the record joins at the end, even when old and now are the same. A null
    // now just removes the old one.
    remove(old);
    add(now);
}

void PlayerBuildingManager::onTick() {
    if (dragging_ && dragging_()) return;
    if (services().popups().isActive()) return;
    // A state change may register or unregister records: walk a copy.
    const auto records = records_;
    for (const auto& weak : records) {
        // The lock keeps the record alive while its state changes, even if its player drops it
        // meanwhile.
        auto record = weak.lock();
        if (!record) continue;
        record->setState(record->derivedState());
    }
    // Records whose player let them go.
    for (std::size_t i = records_.size(); i-- > 0;)
        if (records_[i].expired()) {
            // Going backwards keeps the lower indexes valid: with 1 and 3 expired, 3 is erased
            // first and 1 is still 1.
            records_.erase(records_.begin() + static_cast<std::ptrdiff_t>(i));
            keys_.erase(keys_.begin() + static_cast<std::ptrdiff_t>(i));
        }
}

}  // namespace dvk
