/*
 * Pairs the ids that game code uses for interface effects with the names of embedded sounds. The
 * constants are plain strings, and `getSoundFxLookup` builds a table from them in the form the
 * sound service's `SoundFxTable` takes. Several ids may share one sound, so the table has more
 * rows than there are sounds.
 */
#pragma once
// The embedded interface effects: their ids and the embedded sound each
// plays. GROUND_CLICK has no sound and is not in the table.

#include "game/services/ISoundService.h"

namespace dvk {

struct GameSoundMap {
    static constexpr const char* POPUP_CLOSE = "POPUP_CLOSE";
    static constexpr const char* BUTTON_CLICK = "BUTTON_CLICK";
    static constexpr const char* COLLECTION_COMPLETE = "COLLECTION_COMPLETE";
    static constexpr const char* GOAL_COMPLETE = "GOAL_COMPLETE";
    static constexpr const char* GOAL_PROGRESS = "GOAL_PROGRESS";
    static constexpr const char* GROUND_CLICK = "GROUND_CLICK";
    static constexpr const char* JOB_FAIL = "JOB_FAIL";
    // The value is spelled unlike its neighbours, and so is the lower-case ending of
    // `LOOT_PICKUP_coin`; the text itself is the table key, so changing its case makes a different
    // id.
    static constexpr const char* TASK_SUCCESS = "TaskSuccess";
    static constexpr const char* LEVEL_UP = "LEVEL_UP";
    static constexpr const char* LOOT_PICKUP = "LOOT_PICKUP";
    static constexpr const char* LOOT_PICKUP_COIN = "LOOT_PICKUP_coin";
    static constexpr const char* LOOT_SPAWNED = "LOOT_SPAWNED";
    static constexpr const char* STORE_BUY = "STORE_BUY";
    static constexpr const char* TAB_CLICK = "TAB_CLICK";
    static constexpr const char* VISIT_REWARD = "VISIT_REWARD";

    // The twelve embedded sounds.
    static constexpr const char* EMBEDDED_SOUNDS[] = {
        "ButtonClick", "CollectionComplete", "GoalComplete",   "GoalProgress", "JobFail",
        "LevelUp",     "LootPickup",         "LootPickupCoin", "LootSpawned",  "PopUpClose",
        "StoreBuy",    "VisitReward"};

    // Builds a new table on each call. Fourteen ids cover the twelve sounds: `TASK_SUCCESS` shares
    // "LevelUp" with `LEVEL_UP`, and `TAB_CLICK` shares "ButtonClick" with `BUTTON_CLICK`.
    static ISoundService::SoundFxTable getSoundFxLookup() {
        return {{POPUP_CLOSE, "PopUpClose"},
                {BUTTON_CLICK, "ButtonClick"},
                {COLLECTION_COMPLETE, "CollectionComplete"},
                {GOAL_COMPLETE, "GoalComplete"},
                {GOAL_PROGRESS, "GoalProgress"},
                {JOB_FAIL, "JobFail"},
                {TASK_SUCCESS, "LevelUp"},
                {LEVEL_UP, "LevelUp"},
                {LOOT_PICKUP, "LootPickup"},
                {LOOT_PICKUP_COIN, "LootPickupCoin"},
                {LOOT_SPAWNED, "LootSpawned"},
                {STORE_BUY, "StoreBuy"},
                {TAB_CLICK, "ButtonClick"},
                {VISIT_REWARD, "VisitReward"}};
    }
};

}  // namespace dvk
