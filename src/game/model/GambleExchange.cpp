/*
 * Binds the offer's three columns to its members in a table that is built on the first call and
 * shared by later ones.
 */
#include "game/model/GambleExchange.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<GambleExchange>& GambleExchange::fields() {
    static const FieldTable<GambleExchange> table = [] {
        FieldTable<GambleExchange> t;
        t.custom("id", recordfields::number("id", &GambleExchange::id));
        t.field("exchange", &GambleExchange::exchange);
        t.field("cost", &GambleExchange::cost);
        return t;
    }();
    return table;
}

}  // namespace dvk
