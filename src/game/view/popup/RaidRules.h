#pragma once
// The rules the two raid screens share: what an entry needs and costs, the
// entries left today, the cooldown after an entry and its price, the level
// locks and the reward pictures. Plain functions over the game database and
// the player, so the screens and their tests read the same answers.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/model/RecordTable.h"
#include "runtime/Value.h"

namespace dvk {

struct Item;
struct Raid;
struct RaidLevel;
struct SpeedUp;
class Player;

namespace raidrules {

// The cooldown after an entry, and the price of one more entry.
constexpr double COOLDOWN_MS = 3 * 3600 * 1000.0;
constexpr int MORE_COUNT_PRICE = 5;

// One `enter_need` entry: the item and the units needed.
struct EntryNeed {
    const Item* item = nullptr;
    std::int32_t count = 0;
};

// The raid's entries in order; none (logged with the raid and the entry)
// when one is not an item id and a count, or names no item.
std::optional<std::vector<EntryNeed>> enterNeeds(const Raid& raid);

// The units of the item in the player's bag (0 without an entry).
std::int32_t held(const Item& item);
// The units still missing of one entry.
std::int32_t missing(const EntryNeed& need);
// The points price of `units` of the item: the ceiling the gateway charges,
// so no missing unit is free.
std::int32_t unitsPrice(const Item& item, std::int32_t units);

// Entries used and left by the daily rule: the used count holds only while
// server now falls on the calendar date (device's zone) of the last entry.
int usedToday(const Value& info, double serverNowMs);
int entriesLeft(const Value& info, double serverNowMs);
// The end of the cooldown (server ms) when one runs at `serverNowMs`.
std::optional<double> cooldownEnd(const Value& info, double serverNowMs);
// The points that end a wait of `seconds`, from the SpeedUp rows in
// ascending id: row 1 (or the first row when there is no row 1) for short
// waits, else the first row long enough, else the last one.
int finishByCash(std::int64_t seconds);
int finishByCash(std::int64_t seconds, const RecordIndex<SpeedUp>& rows);

// The level's lock text: empty when it is open (in the unlock list, no
// level needed, or reached), else "requiresLevel" and the level; a level
// that names no row is locked with an empty text (see isMissing).
std::string lockText(const RaidLevel& level, const Player& player);

// The first three `level_ids` of the raid, a null for each that is
// missing or names no RaidLevel (each logged).
std::vector<const RaidLevel*> levels(const Raid& raid);

// The picture addresses of the raid's rewards in order; a reward of another
// kind, or naming no row, makes none (the latter logged).
std::vector<std::string> rewardPictures(const Raid& raid);

// Copies the members of `from` onto `record` by name.
void copyMembers(const Value& from, Value& record);

}  // namespace raidrules
}  // namespace dvk
