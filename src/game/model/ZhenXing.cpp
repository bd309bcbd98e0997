/*
 * Maps formation records onto ZhenXing and answers which grid cells a formation uses, working from
 * the `position` text on each call.
 */
#include "game/model/ZhenXing.h"

#include "game/model/RecordFields.h"

namespace dvk {

const FieldTable<ZhenXing>& ZhenXing::fields() {
    static const FieldTable<ZhenXing> table = [] {
        FieldTable<ZhenXing> t;
        t.custom("id", recordfields::number("id", &ZhenXing::id));
        t.field("name", &ZhenXing::name);
        t.field("position", &ZhenXing::position);
        t.field("level", &ZhenXing::level);
        t.custom("unlock_level", recordfields::number("unlock_level", &ZhenXing::unlock_level));
        t.custom("cash_cost", recordfields::number("cash_cost", &ZhenXing::cash_cost));
        t.field("require", &ZhenXing::require);
        t.custom("effect", recordfields::number("effect", &ZhenXing::effect));
        t.field("testdata", &ZhenXing::testdata);
        return t;
    }();
    return table;
}

bool ZhenXing::griIsEmpty(std::int32_t index) const {
    // Only listed cells count as taken, so an index outside the grid also reads as empty: with
    // cells 0, 3 and 7 used, 3 gives false, 4 and 9 give true.
    for (std::int32_t cell : usedCells())
        if (cell == index) return false;
    return true;
}

std::vector<std::int32_t> ZhenXing::usedCells() const {
    return recordformats::parseCellList(position);
}

}  // namespace dvk
