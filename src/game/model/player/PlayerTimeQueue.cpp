/*
 * Reads time queues from wire records and merges later, possibly partial, records into them. Both
 * paths share merge, so they treat absent and unusable numbers alike.
 */
#include "game/model/player/PlayerTimeQueue.h"

#include <cmath>

namespace dvk {

namespace {

// A wire number; anything that is not one keeps the old value.
void takeNumber(const Value& record, const char* key, double& out) {
    const Value& v = record[key];
    // An absent key is normal in a partial record and is passed over without a log entry.
    if (v.isUndefined()) return;
    double d = v.toNumber();
    if (std::isnan(d) || std::isinf(d)) {
        log::error(std::string("PlayerTimeQueue: ignored ") + key + " = " + v.toString());
        return;
    }
    out = d;
}

}  // namespace

const FieldTable<PlayerTimeQueue>& PlayerTimeQueue::fields() {
    static const FieldTable<PlayerTimeQueue> table = [] {
        FieldTable<PlayerTimeQueue> t;
        t.field("typeid", &PlayerTimeQueue::typeId)
            .field("times", &PlayerTimeQueue::times)
            .field("activatetime", &PlayerTimeQueue::activatetime)
            .field("updatetime", &PlayerTimeQueue::updatetime);
        return t;
    }();
    return table;
}

PlayerTimeQueue PlayerTimeQueue::fromWire(const Value& record) {
    PlayerTimeQueue q;
    q.typeId = record["typeid"].toInt32();
    // Merging into a fresh queue leaves 0 in each field the record omits.
    q.merge(record);
    return q;
}

// The type id is not read, so the caller must have matched it. A record with only times set to 3
// changes the count and keeps the window.
void PlayerTimeQueue::merge(const Value& record) {
    takeNumber(record, "activatetime", activatetime);
    takeNumber(record, "updatetime", updatetime);
    if (!record["times"].isUndefined()) times = record["times"].toInt32();
}

}  // namespace dvk
