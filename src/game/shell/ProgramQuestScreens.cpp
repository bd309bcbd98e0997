// The quest screens in the program: the quest manager's banner, the quest
// screen of the HUD's quest icon and the NPC props, the quest opening by
// itself after a banner, the help icon, the level-up effect in the top-most
// layer with each level's reward, and the arena rank notice of the login
// load.
#include "game/Game.h"
#include "game/GameRootView.h"
#include "game/WorldSwitcher.h"
#include "game/shell/ProgramParts.h"
#include "game/util/AppConfig.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/ArenaRankRewardPopup.h"
#include "game/view/popup/LevelUpPopup.h"
#include "game/view/popup/QuestDialogPopup.h"
#include "game/view/popup/QuestPopup.h"
#include "game/view/popup/QuestScreenHost.h"
#include "game/view/popup/reword/QuestFinishedReword.h"
#include "game/view/quest/QuestsUI.h"

namespace dvk {

void ProgramParts::connectQuestScreens() {
    QuestPopup::setManager(&quests);
    QuestScreenHost& host = QuestScreenHost::get();
    host = QuestScreenHost{};
    host.publish = [this](const std::string& name, DisplayObjectPtr object) {
        if (hud) hud->pushChildMapWithName(name, std::move(object));
    };
    host.coinBar = [this] { return hud ? hud->coinBar() : nullptr; };
    host.topLayer = [this]() -> DisplayContainer* { return rootView->cursorContainer.get(); };
    host.tooltipLayer = [this]() -> DisplayContainer* { return rootView->tooltipContainer.get(); };
    host.postGameFeed = [this](const std::string& feed) {
        if (game) game->postGameFeed(feed);
    };
    host.populationText = [this]() -> DisplayObjectPtr {
        return hud ? hud->populationText() : nullptr;
    };
    host.checkAuto = [this] { quests.checkAuto(); };
    host.pveOpen = [this] { return hud && hud->checkPveButton(); };
    host.enterBattleWorld = [this](const BattleWorldOption& option) {
        if (game) game->world().enterBattleWorld(option);
    };
    quests.setBanner([](const Quest& quest) { QuestFinishedReword::open(quest); });
    QuestDialogPopup::setCheckFinishedQuest([this] { quests.checkFinishedQuest(); });
    // The help icon is the quest sidebar's arrow at a quest to hand in; the
    // HUD has no sidebar yet, so it shows once the HUD gains one.
    quests.setHelpIcon([this, pointed = std::string()](const Quest* ready) mutable {
        auto sidebar = hud ? hud->questsUI() : nullptr;
        if (!sidebar) return;
        if (!pointed.empty()) sidebar->hideArrow(pointed);
        pointed = ready ? ready->id() : std::string();
        if (ready) sidebar->showTaskArrow(AppConfig::text.getText("finished"), pointed);
    });
    quests.setQuestScreen([this](const std::string& npc) {
        QuestPopup& screen = QuestPopup::instance();
        screen.show(quests.showingQuestArray(), true, npc);
        // The screen closes at once without a quest of the NPC; the click
        // still answers.
        if (screen.questTabs().empty())
            services.messages().showMessage(AppConfig::text.getText("noQuestNow"), nullptr);
    });
    // A level rise grants each level passed (the gateway pays the same rows)
    // and plays one effect, for the level reached.
    quests.setLevelRewards([](std::int32_t level) { LevelUpPopup::dealLevelUpReward(level); });
    quests.setLevelUpEffect([this](std::int32_t level) {
        auto effect = LevelUpPopup::getLevel(level);
        if (effect->playing() > 0 && !effect->parent())
            rootView->cursorContainer->addChildAt(effect, 0);
    });
    LevelUpPopup::setCentre([this] {
        return rootView->globalToLocal({stage.stageWidth() / 2.0, stage.stageHeight() / 2.0});
    });
    popups.setArenaRankReward([](const Value& reward) { ArenaRankRewardPopup::queue(reward); });
}

void ProgramParts::disconnectQuestScreens() {
    quests.setHelpIcon({});
    QuestDialogPopup::setCheckFinishedQuest({});
    QuestPopup::reset();
    QuestPopup::setManager(nullptr);
    QuestScreenHost::get() = QuestScreenHost{};
    LevelUpPopup::setCentre({});
    if (auto parent = LevelUpPopup::instance()->parent())
        parent->removeChild(LevelUpPopup::instance().get());
}

}  // namespace dvk
