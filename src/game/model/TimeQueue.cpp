/*
 * Supplies the column table of the time queue rows, built on first use; C++ guarantees that a
 * static local is initialised once even when threads race.
 */
#include "game/model/TimeQueue.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<TimeQueue>& TimeQueue::fields() {
    static const FieldTable<TimeQueue> table = [] {
        FieldTable<TimeQueue> t;
        // The first argument must match the column name exactly.
        t.custom("id", recordfields::number("id", &TimeQueue::id));
        t.custom("max_time", recordfields::number("max_time", &TimeQueue::max_time));
        t.custom("max_times", recordfields::number("max_times", &TimeQueue::max_times));
        t.custom("gap_time", recordfields::number("gap_time", &TimeQueue::gap_time));
        return t;
    }();
    return table;
}

}  // namespace dvk
