// The quest screens in the program: the quest manager's banner, the quest
// screen of the HUD's quest icon and the NPC props, the level-up effect in
// the top-most layer, and the arena rank notice of the login load.
#include "game/Game.h"
#include "game/GameRootView.h"
#include "game/WorldSwitcher.h"
#include "game/shell/ProgramParts.h"
#include "game/util/AppConfig.h"
#include "game/view/gui/GUI.h"
#include "game/view/popup/ArenaRankRewardPopup.h"
#include "game/view/popup/LevelUpPopup.h"
#include "game/view/popup/QuestPopup.h"
#include "game/view/popup/QuestScreenHost.h"
#include "game/view/popup/reword/QuestFinishedReword.h"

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
    host.pveOpen = [this] { return hud && hud->checkPveButton(); };
    host.enterBattleWorld = [this](const BattleWorldOption& option) {
        if (game) game->world().enterBattleWorld(option);
    };
    quests.setBanner([](const Quest& quest) { QuestFinishedReword::open(quest); });
    quests.setQuestScreen([this](const std::string& npc) {
        QuestPopup& screen = QuestPopup::instance();
        screen.show(quests.showingQuestArray(), true, npc);
        // The screen closes at once without a quest of the NPC; the click
        // still answers.
        if (screen.questTabs().empty())
            services.messages().showMessage(AppConfig::text.getText("noQuestNow"), nullptr);
    });
    // The gateway grants no level reward yet, so the running program plays
    // the effect without granting one: the player stays as the gateway
    // keeps him (LevelUpPopup::getLevel and dealLevelUpReward grant it once
    // the gateway does).
    quests.setLevelUpEffect([this](std::int32_t) {
        auto effect = LevelUpPopup::playEffect();
        if (effect->playing() > 0 && !effect->parent())
            rootView->cursorContainer->addChildAt(effect, 0);
    });
    LevelUpPopup::setCentre([this] {
        return rootView->globalToLocal({stage.stageWidth() / 2, stage.stageHeight() / 2});
    });
    popups.setArenaRankReward([](const Value& reward) { ArenaRankRewardPopup::queue(reward); });
}

void ProgramParts::disconnectQuestScreens() {
    QuestPopup::reset();
    QuestPopup::setManager(nullptr);
    QuestScreenHost::get() = QuestScreenHost{};
    LevelUpPopup::setCentre({});
    if (auto parent = LevelUpPopup::instance()->parent())
        parent->removeChild(LevelUpPopup::instance().get());
}

}  // namespace dvk
