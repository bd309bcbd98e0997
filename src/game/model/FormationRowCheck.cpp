/*
 * Checks each loaded formation row for cells outside the grid, too few levels and an unknown
 * effect. The checks are independent, so one row can add up to three faults.
 */
#include <string>

#include "game/model/GameDatabase.h"
#include "game/model/RecordFormats.h"
#include "runtime/Log.h"

namespace dvk {

std::int32_t GameDatabase::checkFormationRows() const {
    std::int32_t faults = 0;
    // Counts and logs together, so the returned total equals the number of logged errors.
    auto fault = [&](const ZhenXing& row, const char* field, const std::string& why) {
        ++faults;
        log::error("ZhenFa row " + std::to_string(row.id) + ": field " + field + " " + why);
    };
    for (const auto& [key, row] : tables_.zhenXings_) {
        std::size_t used = 0;
        bool outOfGrid = false;
        for (char c : row->position) {
            // Each digit is a cell of its own and other characters are skipped: "0,4,9" gives
            // three used cells, with 9 out of the grid but still counted.
            if (c < '0' || c > '9') continue;
            ++used;
            if (c > '8') outOfGrid = true;
        }
        if (outOfGrid) fault(*row, "position", "names a cell above 8: \"" + row->position + "\"");
        std::size_t levels = recordformats::splitList(row->level).size();
        // Surplus levels pass; only a shortage is a fault.
        if (levels < used)
            fault(*row, "level",
                  "has " + std::to_string(levels) + " values for " + std::to_string(used) +
                      " used cells (the missing ones count as level 1)");
        if (!tables_.zhenXingEffects_.contains(row->effect))
            fault(*row, "effect", "names no ZhenFaEffect row: " + std::to_string(row->effect));
    }
    return faults;
}

}  // namespace dvk
