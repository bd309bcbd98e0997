#pragma once
// The equipment screen's plain rules: its gear entries copied from the
// player's pieces, the slot order, the values shown, the corps line, the
// grid's pages and the batch of one pet's changes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace dvk {

class Player;
struct Equipment;

namespace equipmentrules {

inline constexpr std::array<const char*, 4> kSlots = {"weapon", "armor", "shoes", "ring"};
inline constexpr int kPiecesPerPage = 8;

// One owned piece as the screen sees it.
struct GearEntry {
    std::string item_id;
    std::string petitemid = "0";
    std::int32_t dataid = -1;
    std::int32_t strengthen = 0;

    bool worn() const { return petitemid != "0" && !petitemid.empty(); }
};

// Per slot the worn entry, or none.
using Slots = std::array<std::optional<GearEntry>, 4>;

// The slot index of a gear type, -1 for none.
int slotOf(const std::string& type);

// The worn and the bag list, in the order of the player's pieces.
struct Lists {
    std::vector<GearEntry> worn, bag;
};
Lists initData(const Player& player);

// The quality of the owned piece (1 when none).
std::int32_t qualityOf(const Player& player, std::int32_t dataid);
// The piece's value with its quality factor; 0 when its records are
// missing (a logged line names the piece).
std::int32_t valueOf(const Player& player, const GearEntry& entry);
std::int32_t strengthenBonus(const Player& player, const GearEntry& entry);
// Value plus strengthen bonus.
std::int32_t gearBonus(const Player& player, const GearEntry& entry);

// Whole corps ids compared: "1" does not fit "11,12".
bool fits(const Equipment& piece, std::int32_t corpsId);
// The text keys of the corps line: {"corps_all"} for exactly five ids.
std::vector<std::string> corpsKeys(const Equipment& piece);

// ceil(n / 8).
int pageCount(std::size_t pieces);

// The pet's slots as worn now.
Slots slotsOf(const std::vector<GearEntry>& worn, const std::string& petId);

// The changes of one pet's slots against the snapshot: the server ids
// taken off and the {dataId, petitemid} put on, slot by slot.
struct Batch {
    Value oldArr = Value::array();
    Value newArr = Value::array();
    bool empty() const;
};
Batch batch(const Slots& snapshot, const Slots& current);

}  // namespace equipmentrules
}  // namespace dvk
