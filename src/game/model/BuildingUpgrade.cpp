/*
 * Ties the record's field names to its members in one table built on the first call, and answers
 * per-kind counts from the `num` text. Setting `num` only stores the text; the first lookup parses
 * it into a map for later ones.
 */
#include "game/model/BuildingUpgrade.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<BuildingUpgrade>& BuildingUpgrade::fields() {
    static const FieldTable<BuildingUpgrade> table = [] {
        FieldTable<BuildingUpgrade> t;
        t.custom("id", recordfields::number("id", &BuildingUpgrade::id));
        t.custom("coin_cost", recordfields::number("coin_cost", &BuildingUpgrade::coin_cost));
        t.custom("unlock_level",
                 recordfields::number("unlock_level", &BuildingUpgrade::unlock_level));
        t.field("num", &BuildingUpgrade::num);
        t.setter<std::string>("num", [](BuildingUpgrade& b, std::string v) {
            b.num = std::move(v);
            // The map belongs to the old text: the next lookup must parse again, into an empty
            // map, since emplace() keeps counts already there.
            b.numParsed_ = false;
            b.numByKind_.clear();
        });
        return t;
    }();
    return table;
}

std::int32_t BuildingUpgrade::getNumByItemId(std::string_view kindId) const {
    if (!numParsed_) {
        // Kept from the first use on; the rows never change after loading.
        for (const auto& entry : recordformats::parseItemCountList(num))
            numByKind_.emplace(entry.id, entry.count);
        numParsed_ = true;
    }
    auto it = numByKind_.find(kindId);
    return it == numByKind_.end() ? 0 : it->second;
}

}  // namespace dvk
