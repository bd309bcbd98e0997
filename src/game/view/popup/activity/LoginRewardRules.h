#pragma once
// The rules the login reward boards read: the claim state of a login
// activity's days ("1:1,2:0"; a state other than 0 is claimed), the gift
// entries of a reward text ("Item:100001:100,Equipment:811001:1_2"), the
// level-taken test and the daily reward's claimed-today test.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "runtime/Value.h"

namespace dvk::loginrules {

enum class DayState { Claimed, Claimable, Ahead };

// Day `day` of a login activity the player has reached up to `loginday`.
DayState dayState(int day, int loginday, const std::string& step);

struct Gift {
    std::string type;  // "Item", "Equipment" or "Pet"
    std::string id;
    std::string count;         // the count field as written ("1_2" for gear)
    std::int32_t quality = 1;  // gear only: the part after "_"
};

// One gift per comma entry, in order; an entry without three fields is none.
std::vector<std::optional<Gift>> gifts(const std::string& reward);

// The gift picture key of an item: "essence2", "coin2", "points" or "".
std::string giftPictureKey(const std::string& itemId);

// Whether `activity_reward` of the daily reward state lists the level.
bool levelTaken(const Value& dailyRecord, std::int32_t level);

// Whether the daily reward was claimed on the calendar date (device zone)
// of the server time `nowMillis`; an absent or 0 `updatetime` never was.
bool claimedToday(const Value& dailyRecord, double nowMillis);

}  // namespace dvk::loginrules
