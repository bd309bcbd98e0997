#pragma once
// The formation rules both formation screens apply, without display: used
// cells and their needed levels, locks, where a dropped pet lands, removal,
// the corps-combination effect and the upgrade price. The player's own
// changes (upgrade, enabling, saving) are in the commands' FormationActions.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "game/model/player/FormationPositions.h"
#include "game/model/player/ResourceChange.h"

namespace dvk {

class GameDatabase;
struct ZhenXing;

namespace formationrules {

constexpr std::int32_t kOutside = -1;

// For each cell: the formation level that opens it, kOutside for a cell the
// formation does not use. Used cells take the `level` values in cell order;
// one with no value counts as level 1.
std::array<std::int32_t, FormationPositions::kCells> neededLevels(const ZhenXing& formation);
// A used cell is locked while its needed level is above the formation's level.
bool isLocked(const ZhenXing& formation, std::int32_t cell, std::int32_t currentLevel);
// A cell that can take a pet now: used and open.
bool isOpen(const ZhenXing& formation, std::int32_t cell, std::int32_t currentLevel);

// A cell's rectangle in the drop's coordinates.
struct CellRect {
    double x = 0, y = 0, width = 0, height = 0;
    // The left and top edges belong to the rectangle, the right and bottom do not.
    bool contains(double px, double py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// The used cell whose rectangle holds the point, or -1.
std::int32_t hitCell(const ZhenXing& formation,
                     const std::array<CellRect, FormationPositions::kCells>& cells, double x,
                     double y);

enum class Placement { Refused, Unchanged, Placed };

// Drops the pet kind `itemId` on `target`: refused outside the formation or
// on a locked cell; otherwise every cell holding the kind empties, the
// target's former pet moves to the first of them (a swap) or leaves, and the
// target takes the kind.
Placement place(FormationPositions& cells, std::string_view itemId, std::int32_t target,
                const ZhenXing& formation, std::int32_t currentLevel);

// The corps id of a pet kind, nothing for a kind the database lacks.
using CorpsOf = std::function<std::optional<std::int32_t>(std::int32_t kind)>;
CorpsOf corpsFrom(const GameDatabase& db);

// True when the corps of the standing pets that `require` names, sorted and
// written one after the other, contain `require` as one run of characters.
bool checkZFEffect(std::string_view require, const FormationPositions& cells,
                   const CorpsOf& corpsOf);

// The price of raising a formation from `currentLevel`: row L = C + 1's
// `coin_cost` coins and `unlock_level` points; nothing at the highest level.
std::optional<ResourceChange> upgradePrice(const GameDatabase& db, std::int32_t currentLevel);

}  // namespace formationrules
}  // namespace dvk
