// The level reward: the client grants each level's `Level` row reward when
// the player's level rises (no command is sent), so the gateway grants the
// same when a command's experience lifts the level it keeps.
#include "GameContext.h"
#include "GameService.h"
#include "runtime/Log.h"

namespace dvk::gateway {

void GameService::raiseLevel(Context& c) {
    // A level of 0 or below is an unset record: it takes the experience's
    // level without rewards, as the client's first load does.
    if (c.player.level < 1) c.player.level = levelOf(c.player.exp);
    // A reward of experience may lift the level again.
    for (std::int64_t reached = levelOf(c.player.exp); reached > c.player.level;
         reached = levelOf(c.player.exp)) {
        for (std::int64_t level = c.player.level + 1; level <= reached; ++level)
            payLevelReward(c, level);
        c.player.level = reached;
    }
}

void GameService::payLevelReward(Context& c, std::int64_t level) {
    const RuleRow* row = rules_.row("Level", numText(level));
    if (!row) {
        log::error("level reward: no Level row " + numText(level) + "; nothing paid");
        return;
    }
    for (const auto& [itemId, count] : rewardPairs(RuleData::attr(*row, "reward"))) {
        const RuleRow* item = rules_.row("Item", itemId);
        std::string field = item ? RuleData::attr(*item, "type") : std::string();
        if (field.find("gem") != std::string::npos) {
            // An ore slot: the ore of that slot in the player's ore order.
            const RuleRow* order = rules_.row("Gem", c.player.selfore);
            field = order ? RuleData::attr(*order, field) : std::string();
        }
        if (field.empty()) {
            log::error("level reward: level " + numText(level) + " names item " + itemId +
                       ", which raises no player field; skipped");
            continue;
        }
        credit(c, field, count);
    }
}

}  // namespace dvk::gateway
