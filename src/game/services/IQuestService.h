#pragma once
// Quests as the model, the commands and the screens reach them: task
// progress, the quest data of replies, the offered quests, the level-up
// effect. Default (no quest manager): progress makes no records, no quest is
// showing.

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/EventDispatcher.h"
#include "runtime/Value.h"

namespace dvk {

class IQuestService {
public:
    static constexpr const char* INIT_FINISHED = "INIT_FINISHED";

    virtual ~IQuestService() = default;
    // Where INIT_FINISHED is sent.
    EventDispatcher& events() { return events_; }
    // Loads the quest file and the player's quests, then sends INIT_FINISHED.
    virtual void init() {}
    // Starts offering quests (the tutorial calls it when no new-player
    // tutorial runs, and at each step that triggers the quests).
    virtual void start() {}
    // Progress of the quests whose tasks have the action; with report set
    // the manager sends it itself and the result may be ignored.
    virtual Value updateQuestsTasks(const std::string& action, const std::string& itemId, bool flag,
                                    std::int32_t count, bool report) {
        (void)action, (void)itemId, (void)flag, (void)count, (void)report;
        return Value::array();
    }
    // A won battle on a campaign map (0 when the battle had none).
    virtual void checkBattleQuest(std::int32_t /*mapId*/) {}
    virtual void loadUserQuest() {}
    virtual void addLevelNeedQuest() {}
    // Plays the level-up effect of the level at the bottom of the cursor layer.
    virtual void showLevelUpEffect(std::int32_t /*level*/) {}
    // A jump of several levels: grants the rewards of the levels after
    // `from` and before `level` (the effect of `level` grants its own).
    virtual void grantSkippedLevels(std::int32_t /*from*/, std::int32_t /*level*/) {}
    // The quest data of replies.
    virtual void dealQuests(const Value&) {}
    virtual void updateMetadataQuest(const Value&) {}
    virtual void onQuestUpdated(const Value&) {}
    virtual bool inShowingQuest(const std::string& /*questId*/) const { return false; }
    // The ids of the quests now showing, and whether a quest is complete.
    virtual std::vector<std::string> showingQuestIds() const { return {}; }
    virtual bool isQuestComplete(const std::string& /*questId*/) const { return false; }
    // The quest dialog of a quest-giver ("npc1", "npc2") with the quests now
    // showing.
    virtual void showQuestDialog(const std::string& /*npcName*/) {}

private:
    EventDispatcher events_;
};

}  // namespace dvk
