/*
 * Takes invasion covers and markers off the stage and frees the invaded tiles. The public calls
 * look up the matching record in the player's invader list and pass it to clearArea(), which drops
 * the displays, erases the record and resets the tiles with their occupants. An id that matches no
 * record or registry entry changes nothing.
 */
#include "game/view/iso/map/GameMapInvasions.h"

#include "game/view/iso/map/GameMap.h"
#include "game/model/player/Player.h"
#include "iso/IsoMapEntity.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Value.h"

namespace dvk {

namespace {
constexpr int kArea = static_cast<int>(iso::IsoStageConstants::INVADED_GRID_WIDTH);
}  // namespace

void GameMapInvasions::drop(Registry& registry, const std::string& key) {
    auto it = registry.find(key);
    if (it == registry.end()) return;
    // This copy keeps the object alive between leaving the registry and leaving the stage.
    auto held = it->second;
    registry.erase(it);
    if (held && map_.isoStage()) map_.isoStage()->removeObject(held.get());
}

// The record is taken by value because callers may pass an element of the very list it is erased
// from; its position is still read afterwards.
void GameMapInvasions::clearArea(Value record, Player& player) {
    const std::string invader = record["invadegameuid"].toString();
    drop(invadeCovers_, invader);
    drop(invaderMarkers_, invader);
    if (player.user_beinvade.isArray()) {
        Array& list = player.user_beinvade.asArray();
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->strictEquals(record)) {
                list.erase(it);
                break;
            }
    }
    const int x0 = record["iso_x"].toInt32(), y0 = record["iso_y"].toInt32();
    for (int x = x0; x < x0 + kArea; ++x)
        for (int y = y0; y < y0 + kArea; ++y) {
            iso::Tile* t = map_.getTileAt(x, y);
            if (!t) continue;
            t->isInvaded = false;
            // An occupant is reset whole, even if its footprint reaches beyond the area.
            if (t->owner()) t->owner()->setInvadingUser("");
            if (t->uper()) t->uper()->setInvadingUser("");
        }
}

void GameMapInvasions::clearHelpExpel(const std::string& invader, const std::string& helper,
                                      Player& player, bool accept) {
    const Value& list = player.user_beinvade;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Value record = list[i];
        if (!record.isObject() || record["invadegameuid"].toString() != invader ||
            record["helpgameuid"].toString() != helper)
            continue;
        // Invader 12 and helper 34 give the key "12_34". The record's helper is reset only if that
        // marker exists, and the area is cleared only on accept.
        const std::string key = invader + "_" + helper;
        if (helpExpelMarkers_.count(key)) {
            drop(helpExpelMarkers_, key);
            record.set("helpgameuid", "0");
        }
        if (accept) clearArea(record, player);
        return;
    }
}

void GameMapInvasions::clearOneInvadedArea(const std::string& invader, Player& player, int) {
    const Value& list = player.user_beinvade;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Value& record = list[i];
        if (record.isNullish() || record["invadegameuid"].toString() != invader) continue;
        clearArea(record, player);
        // Stops at the first match; clearArea() may have erased from the list, so the loop must
        // not go on.
        return;
    }
}

void GameMapInvasions::clearBeInvadeUserMap(const Value& record) {
    // Only the marker goes; tiles and the player's list stay as they are.
    drop(invadedPlayerMarkers_, record["invadegameuid"].toString());
}

}  // namespace dvk
