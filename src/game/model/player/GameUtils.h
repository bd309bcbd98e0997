#pragma once
// Model-side utilities used all over the client: applying a reward record
// of a reply, raising loot drops, checking a planned change of a player
// value, the short list formats of database attributes and a few numeric
// helpers.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/Scheduler.h"
#include "runtime/Value.h"

namespace dvk {

class IIsoMapEntity;

class GameUtils {
public:
    GameUtils() = delete;

    static inline double GAME_CONSTRUCT_TIME = 2000;  // ms
    static inline double GAME_HARVESTT_TIME = 1000;   // ms
    static inline double GAME_PROGRESS_TIME = 1100;   // ms
    static constexpr std::int32_t HOME_INITED_EXPANDED_NUM = 3;
    static constexpr double LOOT_STAGGER_MS = 200;

    // Drops raised and not yet placed on the map.
    static inline std::int32_t lootsNum = 0;

    // Applies a reward record {Account, Package, Pet, user_horse_race,
    // Equipment} to the active player.
    static void addReward(const Value& reward);
    // Schedules one loot drop at the entity; drops raised together appear
    // LOOT_STAGGER_MS apart.
    static void addLootIcon(std::int32_t amount, const std::string& itemId,
                            const IIsoMapEntity* source, const std::string& collectionItemId = {});
    // Drops the drops not yet placed (the map they were raised on goes).
    static void cancelPendingLoot();
    // Whether the active player can take the change of a field.
    static bool validatePlayer(std::string_view field, double change);
    // Uniform in [start, end).
    static double randBetween(double start, double end);
    // The points price of an amount of a resource (by item name).
    static std::int32_t getMoney(std::string_view resourceName, std::int32_t amount);

    // "W_L" -> its parts as texts; absent or empty -> the numbers 0 and 0.
    static Value parseGrid(std::string_view text);
    // "type:id:count,..." -> [{type, id, count}].
    static Value needItemStringToArray(std::string_view text);
    // "type:num,..." -> [{type, num}].
    static Value effectStringToArray(std::string_view text);
    // "a,b-c,d" -> [[a, b], [c, d]]; a group without "," gives a list of
    // that one text.
    static Value routeStringToArray(std::string_view text);
    // "a,b" -> [a, b, "a,b"]; "a" -> ["a"].
    static Value rewordStringToArray(std::string_view text);
    // Replaces the first "{i}" of each index by the text of value i.
    static std::string replaceFeedObjectBrace(std::string text, const std::vector<Value>& values);
    // Bisection over an ascending list between two inclusive indices.
    static std::int32_t arraySearch(double sought, const std::vector<double>& list,
                                    std::int32_t first, std::int32_t last);
    static int sortOnbyInt(const Value& a, const Value& b, std::string_view field);

private:
    static std::vector<TimerId>& pendingLoot();
};

}  // namespace dvk
