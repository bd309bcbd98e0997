/*
 * Parses a researched tech from its wire text and turns its level into an effect value through the
 * static Tech record.
 */
#include "game/model/player/PlayerTech.h"

#include <cmath>

#include "game/model/Tech.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/ModelText.h"

namespace dvk {

const FieldTable<PlayerTech>& PlayerTech::fields() {
    static const FieldTable<PlayerTech> table = [] {
        FieldTable<PlayerTech> t;
        t.field("id", &PlayerTech::id).field("level", &PlayerTech::level);
        return t;
    }();
    return table;
}

void PlayerTech::setPlayerTech(std::string_view text) {
    if (text.empty()) return;
    auto parts = splitText(text, ':');
    id = textToInt(parts[0]);
    // "3:5" gives id 3 and level 5, while "3" alone resets the level to 0.
    level = parts.size() > 1 ? textToInt(parts[1]) : 0;
}

double PlayerTech::getTechValue() const {
    const Tech* record = lookups::tech(id);
    if (!record) return 0;
    double value = record->valueAt(level);
    // An infinite entry also counts as 0, so callers can calculate with the result.
    return std::isfinite(value) ? value : 0;
}

}  // namespace dvk
