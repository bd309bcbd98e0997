#pragma once
// The quest manager: the quests of the quest file, the player's quest state
// and the offered quests (QuestRecords.h). Reports advance the offered
// quests' open tasks of the reported action; a direct report that advances a
// quest also sends quest/Update. A finished quest shows the completion
// banner, which grants its Item rewards once. One per run, installed as the
// quest port.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/quest/Quest.h"
#include "game/quest/QuestFile.h"
#include "game/services/IQuestService.h"
#include "net/loader/ITavroLoadItem.h"
#include "runtime/EventDispatcher.h"

namespace dvk {

class QuestManager : public IQuestService {
public:
    using Banner = std::function<void(const Quest&)>;

    QuestManager();
    ~QuestManager() override;

    // Loads the quest file at the session's `questUrl`, then asks the
    // server for the player's quests; INIT_FINISHED follows the answer. A
    // file that does not load is logged and the game goes on without quests.
    void init() override;
    // The same from a quest file's text (no loading).
    void initWithText(std::string_view questXml, std::string_view source);
    // Reads a quest file's text in place of the quests held.
    void readQuests(std::string_view questXml, std::string_view source);

    void start() override;
    bool started() const { return started_; }

    Value updateQuestsTasks(const std::string& action, const std::string& itemId, bool flag,
                            std::int32_t count, bool report) override;
    void checkBattleQuest(std::int32_t mapId) override;
    void loadUserQuest() override;
    void addLevelNeedQuest() override;
    void dealQuests(const Value& records) override;
    void updateMetadataQuest(const Value& progress) override;
    void onQuestUpdated(const Value& reply) override;
    bool inShowingQuest(const std::string& questId) const override;
    std::vector<std::string> showingQuestIds() const override;
    bool isQuestComplete(const std::string& questId) const override;
    void showQuestDialog(const std::string& npcName) override;

    // Any quest of the file, or nullptr.
    Quest* getQuestById(const std::string& id) const;
    const std::vector<Quest*>& showingQuestArray() const { return showing_; }
    bool isFinished(const std::string& questId) const { return finished_.count(questId) > 0; }
    // Sends quest/Complete for a quest whose tasks are all done; the
    // callbacks run after the success reply (after onQuestUpdated) or a fault.
    bool dealFinisheQuest(const std::string& questId, std::function<void()> onSuccess = {},
                          std::function<void()> onFailure = {});
    // Starts the help of the quest's first open task (`task_help_id`).
    void showHelp(const Quest& quest);
    // The completion banner; by default none is shown.
    void setBanner(Banner banner) { banner_ = std::move(banner); }
    // The quest screen of an NPC and the level-up effect; by default none.
    void setQuestScreen(std::function<void(const std::string& npcName)> screen) {
        questScreen_ = std::move(screen);
    }
    void setLevelUpEffect(std::function<void(std::int32_t)> effect) {
        levelUpEffect_ = std::move(effect);
    }
    void showLevelUpEffect(std::int32_t level) override;
    void grantSkippedLevels(std::int32_t from, std::int32_t level) override;
    void setLevelRewards(std::function<void(std::int32_t)> grant) {
        levelReward_ = std::move(grant);
    }

    // Written by the quest screen: false when its class is set up, true
    // while it counts a task line. Nothing reads it.
    void setCheckingFinishedQuest(bool checking) { checkingFinishedQuest_ = checking; }
    bool isCheckingFinishedQuest() const { return checkingFinishedQuest_; }
    // Lists the offered quests again (their tasks may have been counted
    // anew) and brings the help icon in line.
    void checkFinishedQuest();
    // The help icon: the hook hears the first offered quest of the HUD's
    // NPC ("npc2") that is done and waits to be handed in, or nullptr; it
    // is told only when that changes.
    void initHelpIcon();
    void setHelpIcon(std::function<void(const Quest* ready)> icon) {
        helpIcon_ = std::move(icon);
        helpIconQuest_.reset();
        initHelpIcon();
    }
    // After the banner of a quest without chapter: a quest offered since
    // the first listing (marked `autoOpen`) opens its NPC's quest screen,
    // the first in the offered order, once; nothing while the new-player
    // tutorial runs.
    void checkAuto();

private:
    void requestUserQuest();
    void applyRecords(const Value& records);
    void refreshShowing();
    bool offered(const Quest& quest, std::int32_t level) const;

    std::unique_ptr<QuestFile> file_;
    std::map<std::string, Quest*> byId_;
    std::set<std::string> finished_;
    std::vector<Quest*> showing_;
    bool started_ = false;
    // Quests offered after the first listing open by themselves.
    bool listed_ = false;
    bool checkingFinishedQuest_ = false;
    std::optional<const Quest*> helpIconQuest_;
    std::function<void(const Quest*)> helpIcon_;
    Banner banner_;
    std::function<void(const std::string&)> questScreen_;
    std::function<void(std::int32_t)> levelUpEffect_, levelReward_;
    LoadItemPtr fileItem_;
    ListenerGroup fileListeners_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
