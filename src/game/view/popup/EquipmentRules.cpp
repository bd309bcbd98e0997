/*
 * Turns a player's pieces into plain copies and works out what an equipment screen shows of them
 * and reports as changed. A screen takes the worn list from initData(), sorts one pet's share into
 * slots with slotsOf(), keeps that as a snapshot and later hands it to batch() with the edited
 * slots. The functions keep no state of their own, but the entries are copies, so they go stale
 * once the player's pieces change.
 */
#include "game/view/popup/EquipmentRules.h"

#include <algorithm>

#include "game/model/Equipment.h"
#include "game/model/RecordFormats.h"
#include "game/model/player/ModelLookups.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/util/GameLog.h"

namespace dvk::equipmentrules {

int slotOf(const std::string& type) {
    for (std::size_t i = 0; i < kSlots.size(); ++i)
        if (type == kSlots[i]) return static_cast<int>(i);
    return -1;
}

Lists initData(const Player& player) {
    Lists lists;
    for (const auto& piece : player.equipment()) {
        if (!piece) continue;
        // An empty pet id is stored as "0", so both spellings of "not worn" end up in the bag list
        // with one mark.
        GearEntry e{piece->itemid, piece->petitemid.empty() ? "0" : piece->petitemid, piece->dataid,
                    piece->strengthen};
        (e.worn() ? lists.worn : lists.bag).push_back(std::move(e));
    }
    return lists;
}

std::int32_t qualityOf(const Player& player, std::int32_t dataid) {
    const PlayerEquipment* piece = player.getEquipmentByDataId(dataid);
    return piece ? piece->quality : 1;
}

std::int32_t valueOf(const Player& player, const GearEntry& entry) {
    const PlayerEquipment* piece = player.getEquipmentByDataId(entry.dataid);
    if (!piece || !piece->equipment()) {
        GameLog::printError("equipment: piece ", entry.dataid, " (", entry.item_id,
                            ") has no Equipment record; shown with value 0");
        return 0;
    }
    if (!lookups::equipmentQuality(piece->quality)) {
        GameLog::printError("equipment: piece ", entry.dataid, " (", entry.item_id,
                            ") has no EquipmentQuality row ", piece->quality,
                            "; shown with value 0");
        return 0;
    }
    // A negative value from the player is shown as 0.
    return std::max(0, player.getEquipmentValue(entry.dataid));
}

std::int32_t strengthenBonus(const Player& player, const GearEntry& entry) {
    const PlayerEquipment* piece = player.getEquipmentByDataId(entry.dataid);
    const Equipment* record = piece ? piece->equipment() : nullptr;
    // The bonus is linear: level 3 with an increment of 20 gives 60.
    return record ? entry.strengthen * record->increment : 0;
}

std::int32_t gearBonus(const Player& player, const GearEntry& entry) {
    return valueOf(player, entry) + strengthenBonus(player, entry);
}

bool fits(const Equipment& piece, std::int32_t corpsId) {
    return piece.fitsCorps(corpsId);
}

std::vector<std::string> corpsKeys(const Equipment& piece) {
    const auto ids = recordformats::splitList(piece.corps_id);
    // Only the count is tested, not which ids they are. With fewer, "1,2" gives corps_weapon_1 and
    // corps_weapon_2.
    if (ids.size() == 5) return {"corps_all"};
    std::vector<std::string> keys;
    for (const auto& id : ids) keys.push_back("corps_weapon_" + id);
    return keys;
}

int pageCount(std::size_t pieces) {
    // Adding 7 before the division rounds up: 9 pieces give 16 / 8 = 2 pages, 8 give 1 and none
    // give 0.
    return static_cast<int>((pieces + kPiecesPerPage - 1) / kPiecesPerPage);
}

Slots slotsOf(const std::vector<GearEntry>& worn, const std::string& petId) {
    Slots slots;
    if (petId.empty()) return slots;
    for (const auto& e : worn) {
        if (e.petitemid != petId) continue;
        // The slot is the type of the piece's record.
        const Equipment* record = lookups::equipment(e.item_id);
        const int slot = record ? slotOf(record->type) : -1;
        // If two worn pieces share a type, the later one in the list takes the slot.
        if (slot >= 0) slots[static_cast<std::size_t>(slot)] = e;
    }
    return slots;
}

bool Batch::empty() const {
    return oldArr.asArray().empty() && newArr.asArray().empty();
}

Batch batch(const Slots& snapshot, const Slots& current) {
    Batch b;
    for (std::size_t i = 0; i < kSlots.size(); ++i) {
        // 0 stands for an empty slot here, so a real piece needs a dataid other than 0.
        const std::int32_t before = snapshot[i] ? snapshot[i]->dataid : 0;
        const std::int32_t now = current[i] ? current[i]->dataid : 0;
        // Only ids are compared, so a changed level or pet id alone is no change. Piece 7 replaced
        // by 9 puts 7 in oldArr and 9 in newArr, while an emptied slot fills oldArr alone.
        if (before == now) continue;
        if (before != 0) b.oldArr.push(static_cast<double>(before));
        if (now != 0) {
            Value put = Value::object();
            put.set("dataId", Value(static_cast<double>(now)));
            // The pet id comes from the current entry, so the caller must have set it before
            // asking for the batch.
            put.set("petitemid", Value(current[i]->petitemid));
            b.newArr.push(std::move(put));
        }
    }
    return b;
}

}  // namespace dvk::equipmentrules
