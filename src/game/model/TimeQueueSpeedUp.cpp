/*
 * Lists the columns of a queue-clearing price bracket in a table built once and shared.
 */
#include "game/model/TimeQueueSpeedUp.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<TimeQueueSpeedUp>& TimeQueueSpeedUp::fields() {
    static const FieldTable<TimeQueueSpeedUp> table = [] {
        FieldTable<TimeQueueSpeedUp> t;
        t.custom("id", recordfields::number("id", &TimeQueueSpeedUp::id));
        t.custom("time_duration",
                 recordfields::number("time_duration", &TimeQueueSpeedUp::time_duration));
        t.custom("cash_cost", recordfields::number("cash_cost", &TimeQueueSpeedUp::cash_cost));
        // The one column that SpeedUp does not have; it is needed because these brackets are kept
        // per kind of queue.
        t.custom("type", recordfields::number("type", &TimeQueueSpeedUp::type));
        return t;
    }();
    return table;
}

}  // namespace dvk
