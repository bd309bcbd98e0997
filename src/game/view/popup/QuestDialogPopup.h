#pragma once
// The quest accept dialog: the giver's picture, name and speech, one row per
// task with its progress, the rewards and an accept button. Accepting
// closes it and runs the quest's accept action: "10008" points an arrow at
// the HUD's population display for two seconds (none without one), "10002"
// only reports a complete quest's tasks again, "10013" opens the social
// invite dialog; any other quest puts the building
// its `npcAction` names ("getbuilding") into placement, then the quest
// manager checks for finished quests. A task row's link starts the battle
// of its task, once the map's energy can be paid; a map on no island starts
// nothing (logged).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/view/dialog/Dialog.h"
#include "runtime/EventDispatcher.h"
#include "runtime/Scheduler.h"
#include "runtime/display/Clip.h"

namespace dvk {

class ArrowTooltip;
class ITask;
class Image;
class Quest;
class QuestRewardListItem;
class TextField;

// One task of the dialog, on the art's task row.
class QuestTaskListItem : public DisplayContainer {
public:
    static constexpr const char* ART = "dvk.gameUI.Task_Panel";
    static constexpr double ROW_STEP = 32;

    QuestTaskListItem(ITask& task, std::function<void(ITask&)> onLink);
    ~QuestTaskListItem() override;
    void update(ITask& task);
    ITask* task() const { return task_; }
    std::string detailText() const;
    std::string progressText() const;
    bool linkShown() const;
    const ClipPtr& linkButton() const { return link_; }
    void clickLink();

private:
    ITask* task_;
    ClipPtr clip_, link_;
    std::function<void(ITask&)> onLink_;
};

class QuestDialogPopup : public Dialog {
    friend class Dialog;

public:
    static constexpr const char* ART = "dvk.gameUI.QuestDialogPopup2";
    static constexpr std::size_t KEPT = 5;
    // Quest 10008's arrow: its fade-in and how long it shows.
    static constexpr double ARROW_FADE_SECONDS = 0.3;
    static constexpr int ARROW_SHOWN_MS = 2000;

    static QuestDialogPopup& instance();
    static bool built();
    static void reset();
    // What the accept actions reach beside the quest port: the finished-quest
    // check and the building placement of "getbuilding" (item id, step).
    static void setCheckFinishedQuest(std::function<void()> check);
    static void setPlaceBuilding(std::function<void(const std::string&, std::int32_t)> place);

    void show(const std::vector<Quest*>& quests);
    void changeTab(int index);
    void hide();
    void activate() override;
    // The accept button's action.
    void accept();
    // The link of a task row.
    void startTaskBattle(ITask& task);

    const std::vector<Quest*>& kept() const { return kept_; }
    int shownIndex() const { return index_; }
    bool showing() const { return showing_; }
    const std::vector<std::shared_ptr<QuestTaskListItem>>& rows() const { return rows_; }
    std::size_t idleRows() const { return pool_.size(); }
    const std::vector<std::shared_ptr<QuestRewardListItem>>& cells() const { return cells_; }
    const ClipPtr& acceptButton() const { return accept_; }
    std::shared_ptr<TextField> field(const std::string& name) const;
    double dialogWidth() const override;
    double dialogHeight() const override;
    void dispose() override;

protected:
    QuestDialogPopup();
    void init() override;

private:
    void release();
    // Quest 10008's accept: the arrow over the HUD's population display.
    void pointAtPopulation();

    ClipPtr art_, accept_;
    std::shared_ptr<DisplayContainer> rowBox_, cellBox_;
    std::shared_ptr<Image> npcImage_;
    std::vector<Quest*> kept_;
    int index_ = 0;
    bool showing_ = false;
    std::vector<std::shared_ptr<QuestTaskListItem>> rows_, pool_;
    std::vector<std::shared_ptr<QuestRewardListItem>> cells_;
    std::shared_ptr<ArrowTooltip> populationArrow_;
    TimerHandle arrowEnd_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace dvk
