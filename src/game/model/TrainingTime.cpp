/*
 * Provides one shared table that fills both kinds of training row by column name.
 */
#include "game/model/TrainingTime.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<TrainingTime>& TrainingTime::fields() {
    static const FieldTable<TrainingTime> table = [] {
        FieldTable<TrainingTime> t;
        t.custom("id", recordfields::number("id", &TrainingTime::id));
        // Slot rows use the same bindings, so a column they leave out keeps its default 0 and does
        // not fail here.
        t.custom("time_limit", recordfields::number("time_limit", &TrainingTime::time_limit));
        t.custom("coin_cost", recordfields::number("coin_cost", &TrainingTime::coin_cost));
        t.custom("cash_cost", recordfields::number("cash_cost", &TrainingTime::cash_cost));
        t.custom("essence_cost", recordfields::number("essence_cost", &TrainingTime::essence_cost));
        return t;
    }();
    return table;
}

}  // namespace dvk
