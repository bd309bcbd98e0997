#pragma once
// The player's record of one formation {zhenfaid, status, positioninfo,
// level}, and the readers of the player's list of them (`Player::zhenfa`,
// kept as the server sent it so unknown keys survive). Ids and the status may
// arrive as numbers or numeric texts; both are compared as integers.

#include <cstdint>
#include <optional>

#include "game/model/player/FormationPositions.h"
#include "runtime/Value.h"

namespace dvk {

struct PlayerZhenFa {
    static constexpr std::int32_t kFirstFormation = 1;

    std::int32_t zhenfaid = 0;
    std::int32_t status = 0;  // 1 for the default formation
    FormationPositions positioninfo;
    std::int32_t level = 1;

    bool isDefault() const { return status == 1; }

    // Reads one record leniently; a missing or bad level counts as 1.
    static PlayerZhenFa read(const Value& record);
    // A formation the player has no record of: level 1, status 0, empty.
    static PlayerZhenFa blank(std::int32_t formationId);
    Value toValue() const;

    // --- The list ---------------------------------------------------------
    // The place of a formation's record, if any.
    static std::optional<std::size_t> indexIn(const Value& list, std::int32_t formationId);
    // The record as stored, or null.
    static Value find(const Value& list, std::int32_t formationId);
    // The first record with status 1, else the first record; null for an empty list.
    static Value defaultIn(const Value& list);
    // The record of a formation, or its blank.
    static PlayerZhenFa of(const Value& list, std::int32_t formationId);
    // The default formation; formation 1 (blank) when the list holds none.
    static PlayerZhenFa defaultOf(const Value& list);
    // Writes a record back over the stored one (other keys kept), or appends it.
    static void store(Value& list, const PlayerZhenFa& record);
};

}  // namespace dvk
