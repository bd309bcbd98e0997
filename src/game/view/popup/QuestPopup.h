#pragma once
// The quest screen of an NPC: up to five tabs with the NPC's offered quests
// (complete ones first, follow-ups of a complete quest left out until it is
// handed in), the NPC's picture and speech for the selected quest, up to
// three task lines with what the player owns of each, the rewards, and one
// button that hands a complete quest in with quest/Complete or else closes
// the screen and starts the quest's help. A quest's Item rewards reach the
// player once, through the banner the quest manager shows on the success
// reply; the screen then flies their icons to the coin bar. A failed reply
// ends the hand-in, so the button hands the quest in again.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/view/dialog/Dialog.h"
#include "game/view/popup/reword/QuestRewardListItem.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace dvk {

class Image;
class ITask;
class Quest;
class QuestManager;
class QuestTab;
class TextField;
class VBox;

class QuestPopup : public Dialog {
    friend class Dialog;

public:
    static constexpr const char* ART = "dvk.gameUI.QuestDialogPopup2";
    static constexpr std::size_t MAX_TABS = 5;
    static constexpr int TASK_LINES = 3, REWARD_SLOTS = 4;
    static constexpr double ICON_SIDE = 35;

    // The one screen, built on first use; `reset` drops it (tests, shutdown).
    static QuestPopup& instance();
    static bool built();
    static void reset();
    // The quest manager the screen hands quests in through.
    static void setManager(QuestManager* manager);

    void show(const std::vector<Quest*>& quests, bool showPop = true,
              const std::string& npcName = "npc1");
    void updateUI(Quest* quest);
    std::string getTaskInfo(ITask& task);
    void onClick();
    void activate() override;
    void close() override;
    void dispose() override;

    Quest* quest() const { return quest_; }
    const std::vector<Quest*>& questList() const { return questList_; }
    const std::vector<std::shared_ptr<QuestTab>>& questTabs() const { return tabs_; }
    const std::optional<std::string>& busyConfirmQid() const { return busyQid_; }
    const ClipPtr& art() const { return art_; }
    const ClipPtr& okButton() const { return okButton_; }
    std::shared_ptr<TextField> field(const std::string& name) const;
    // The reward slot's count text and icon (slot from 1).
    std::string rewardCount(int slot) const;
    DisplayObjectPtr rewardIcon(int slot) const;
    std::size_t cachedRewards() const { return rewardCache_.size(); }
    const std::shared_ptr<Image>& npcImage() const { return npcImage_; }
    double dialogWidth() const override;
    double dialogHeight() const override;

protected:
    QuestPopup();
    void init() override;

private:
    void release();
    void onLink(const std::string& target);
    void flyRewards(const std::vector<QuestReword>& rewards, const std::string& questId);
    void handIn(Quest& quest);
    std::shared_ptr<DisplayContainer> holder(const std::string& name) const;

    ClipPtr art_, okButton_;
    std::shared_ptr<VBox> box_;
    std::shared_ptr<Image> npcImage_;
    std::array<std::shared_ptr<Image>, TASK_LINES> taskIcons_{};
    Quest* quest_ = nullptr;
    std::vector<Quest*> questList_;
    std::vector<std::shared_ptr<QuestTab>> tabs_;
    std::optional<std::string> busyQid_;
    std::map<std::string, QuestRewardData> rewardCache_;
    ListenerGroup links_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
