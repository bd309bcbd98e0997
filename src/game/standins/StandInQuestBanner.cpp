/*
 * Pays a finished quest's Item rewards and announces the banner, keyed by quest id.
 */
#include "game/standins/StandInQuestBanner.h"

#include "game/quest/Quest.h"
#include "game/quest/QuestRewardGrant.h"
#include "game/services/GameServices.h"
#include "runtime/Log.h"

namespace dvk {

void StandInQuestBanner::show(const Quest& quest) {
    // The insert fails for an id already in the set, so a repeat leaves before rewards, log and
    // box.
    if (!paid_.insert(quest.id()).second) return;
    for (const QuestReword& reward : quest.rewards())
        if (reward.type == "Item") grantItemReward(reward.id, reward.count);
    log::info(std::string(BANNER) + " (not built yet): quest " + quest.id());
    services().messages().showMessage(BANNER, nullptr);
}

}  // namespace dvk
