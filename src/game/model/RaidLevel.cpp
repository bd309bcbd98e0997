/*
 * Binds the attributes of a raid level: the id, limits and costs as checked numbers, the pet list
 * and the reward as text. pet_count comes from its own attribute and is not derived from pet_ids.
 */
#include "game/model/RaidLevel.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<RaidLevel>& RaidLevel::fields() {
    static const FieldTable<RaidLevel> table = [] {
        FieldTable<RaidLevel> t;
        t.custom("id", recordfields::number("id", &RaidLevel::id));
        t.custom("unlock_level", recordfields::number("unlock_level", &RaidLevel::unlock_level));
        t.custom("pet_count", recordfields::number("pet_count", &RaidLevel::pet_count));
        t.field("pet_ids", &RaidLevel::pet_ids);
        t.custom("unlock_cash_cost",
                 recordfields::number("unlock_cash_cost", &RaidLevel::unlock_cash_cost));
        t.custom("coin_cost", recordfields::number("coin_cost", &RaidLevel::coin_cost));
        t.field("reward", &RaidLevel::reward);
        return t;
    }();
    return table;
}

}  // namespace dvk
