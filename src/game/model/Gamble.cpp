/*
 * Binds the attributes of a gamble record to its members and works out a price that grows with the
 * number of plays up to a cap.
 */
#include "game/model/Gamble.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<Gamble>& Gamble::fields() {
    static const FieldTable<Gamble> table = [] {
        FieldTable<Gamble> t;
        t.custom("id", recordfields::number("id", &Gamble::id));
        t.custom("cash_cost", recordfields::number("cash_cost", &Gamble::cash_cost));
        t.custom("value", recordfields::number("value", &Gamble::value));
        t.custom("type", recordfields::number("type", &Gamble::type));
        t.field("chance", &Gamble::chance);
        t.custom("max_cost", recordfields::number("max_cost", &Gamble::max_cost));
        return t;
    }();
    return table;
}

std::int32_t Gamble::playPrice(std::int32_t playsMade) const {
    // In 64 bits: the product may not fit 32.
    std::int64_t price = static_cast<std::int64_t>(playsMade) * cash_cost;
    // With cash_cost 10 and max_cost 50, 3 plays give 30 and 8 give 50. The cap is applied before
    // narrowing, so a large product cannot wrap.
    return static_cast<std::int32_t>(std::min<std::int64_t>(price, max_cost));
}

}  // namespace dvk
