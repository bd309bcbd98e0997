/*
 * Decides which cells a formation opens, where a dropped pet lands, and what effect and price
 * apply. place relies on isOpen, which relies on isLocked and neededLevels, so all placement
 * follows one set of needed levels. Nothing is kept between calls; only place changes its
 * argument.
 */
#include "game/model/player/FormationRules.h"

#include <algorithm>
#include <string>
#include <vector>

#include "game/model/GameDatabase.h"
#include "game/model/Pet.h"
#include "game/model/RecordFormats.h"
#include "game/model/ZhenFaShengJi.h"
#include "game/model/ZhenXing.h"

namespace dvk::formationrules {

std::array<std::int32_t, FormationPositions::kCells> neededLevels(const ZhenXing& formation) {
    std::array<std::int32_t, FormationPositions::kCells> out{};
    const auto levels = recordformats::splitList(formation.level);
    std::size_t next = 0;
    for (std::int32_t cell = 0; cell < FormationPositions::kCells; ++cell) {
        if (formation.griIsEmpty(cell)) {
            out[static_cast<std::size_t>(cell)] = kOutside;
            continue;
        }
        // Unused cells consume no level value. With cells 0, 4 and 8 used and the values 1 and 3,
        // the needs are 1, 3 and, for want of a value, 1.
        std::int32_t level = next < levels.size() ? recordformats::integer(levels[next]) : 1;
        ++next;
        out[static_cast<std::size_t>(cell)] = std::max(level, 1);
    }
    return out;
}

bool isLocked(const ZhenXing& formation, std::int32_t cell, std::int32_t currentLevel) {
    if (cell < 0 || cell >= FormationPositions::kCells) return false;
    std::int32_t needed = neededLevels(formation)[static_cast<std::size_t>(cell)];
    // A cell outside the formation is not locked, so a false result alone does not mean it can
    // take a pet; isOpen tells that.
    return needed != kOutside && needed > currentLevel;
}

bool isOpen(const ZhenXing& formation, std::int32_t cell, std::int32_t currentLevel) {
    if (cell < 0 || cell >= FormationPositions::kCells || formation.griIsEmpty(cell)) return false;
    return !isLocked(formation, cell, currentLevel);
}

std::int32_t hitCell(const ZhenXing& formation,
                     const std::array<CellRect, FormationPositions::kCells>& cells, double x,
                     double y) {
    for (std::int32_t cell = 0; cell < FormationPositions::kCells; ++cell)
        if (!formation.griIsEmpty(cell) && cells[static_cast<std::size_t>(cell)].contains(x, y))
            return cell;
    // Locked cells are hit as well; place is what refuses them.
    return -1;
}

Placement place(FormationPositions& cells, std::string_view itemId, std::int32_t target,
                const ZhenXing& formation, std::int32_t currentLevel) {
    if (recordformats::integer(itemId) <= 0 || !isOpen(formation, target, currentLevel))
        return Placement::Refused;
    const std::string before = cells.at(target);
    const std::int32_t first = cells.indexOf(itemId);
    // The move is worked out on a copy, so it can be compared with the old cells to tell Unchanged
    // from Placed.
    FormationPositions next = cells;
    if (first >= 0) {
        next.remove(itemId);
        // With A in cell 0 and B in cell 4, dropping A on 4 puts B in 0. If A already stands on
        // the target, no swap is made.
        if (before != "0" && before != itemId) next.set(first, before);
    }
    next.set(target, itemId);
    if (next == cells) return Placement::Unchanged;
    cells = next;
    return Placement::Placed;
}

CorpsOf corpsFrom(const GameDatabase& db) {
    // The function holds a reference to the database, which must outlive it.
    return [&db](std::int32_t kind) -> std::optional<std::int32_t> {
        const Pet* pet = db.getPetById(kind);
        if (!pet) return std::nullopt;
        return pet->corps_id;
    };
}

bool checkZFEffect(std::string_view require, const FormationPositions& cells,
                   const CorpsOf& corpsOf) {
    std::vector<std::int32_t> corps;
    for (std::int32_t cell = 0; cell < FormationPositions::kCells; ++cell) {
        std::int32_t kind = cells.kindAt(cell);
        if (kind <= 0) continue;
        std::optional<std::int32_t> id = corpsOf ? corpsOf(kind) : std::nullopt;
        if (!id) continue;
        if (require.find(std::to_string(*id)) == std::string_view::npos) continue;
        corps.push_back(*id);
    }
    // Sorting makes the cells' order irrelevant: corps 2, 1, 1 become "112", which satisfies a
    // requirement of "112".
    std::sort(corps.begin(), corps.end());
    std::string run;
    for (std::int32_t id : corps) run += std::to_string(id);
    return run.find(require) != std::string::npos;
}

std::optional<ResourceChange> upgradePrice(const GameDatabase& db, std::int32_t currentLevel) {
    const ZhenFaShengJi* row = db.zhenFaShengJiDictionary().find(currentLevel + 1);
    if (!row) return std::nullopt;
    ResourceChange price;
    // Costs are negative amounts, so a coin_cost of 500 gives a change of -500.
    price.add("coin", -static_cast<double>(row->coin_cost));
    price.add("points", -static_cast<double>(row->unlock_level));
    return price;
}

}  // namespace dvk::formationrules
