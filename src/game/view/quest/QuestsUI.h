#pragma once
// The quest sidebar: one icon per offered quest in a column of four slots,
// scroll buttons above and below while there are more than four, a labelled
// arrow per quest, and the accept dialog on an icon's first click. Nothing
// creates the sidebar yet; it works once something makes and feeds it.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/view/quest/QuestButton.h"
#include "game/view/quest/QuestsUIBase.h"
#include "game/view/tooltip/QuestArrowTooltip.h"
#include "runtime/EventDispatcher.h"
#include "runtime/display/Clip.h"

namespace dvk {

class Quest;

class QuestsUI : public QuestsUIBase {
public:
    static constexpr int WINDOW = 4;
    static constexpr double iconSpacing = 5;
    static constexpr double COLUMN_BOTTOM = 280;  // four slots and their gaps
    static constexpr const char* UP_ART = "QuestScrollBttonUp";
    static constexpr const char* DOWN_ART = "QuestScrollBttonDown";

    // The accept dialog, reached through these (the quest dialog's own
    // show and hide); unset, a click only logs.
    struct Dialog {
        std::function<void(Quest&)> show;
        std::function<void()> hide;
    };

    // Listens to the quest manager's QUEST_COMPLETED on `questEvents`.
    QuestsUI(EventDispatcher& questEvents, Dialog dialog = {});
    ~QuestsUI() override;

    void addNewQuestButton(Quest& quest);
    void showTaskArrow(const std::string& text, const std::string& questId = "");
    void showArrow(QuestButton& button, const std::string& text);
    void hideArrow(const std::string& questId);
    void hideAllArrow();
    // A button's click, as the pointer gives it.
    void onButtonClick(QuestButton& button);
    void scrollUp();
    void scrollDown();
    // Re-slots the buttons now (the next display frame does it otherwise).
    void layoutNow();

    const std::vector<std::shared_ptr<QuestButton>>& buttons() const { return buttons_; }
    int scrollPosition() const { return scroll_; }
    const ClipPtr& upButton() const { return up_; }
    const ClipPtr& downButton() const { return down_; }

    std::map<std::string, Quest*> completedQuests;
    std::map<std::string, std::shared_ptr<QuestArrowTooltip>> questArrows;
    QuestButton* currentArrowTargetQuestButton = nullptr;

private:
    void onQuestCompleted(const Quest& quest);
    void reslot();
    void updateScrollButtons();
    void refreshScrollButtons();
    void scheduleLayout();

    Dialog dialog_;
    std::vector<std::shared_ptr<QuestButton>> buttons_;
    std::map<const QuestButton*, ListenerGroup> clicks_;
    int scroll_ = 0;
    ClipPtr up_, down_;
    ListenerHandle completed_, frame_, upClick_, downClick_;
    std::vector<ListenerHandle> hover_;
};

}  // namespace dvk
