/*
 * Joins the quest manager, the dialog manager and the quest screens by hooks, so that a test
 * drives them through the same path as a player. A test calls begin() first, which loads the
 * quests and answers the request for their state. After that openScreen() asks the manager, whose
 * hook shows the popup with the quests now on offer. Several of the hooks live in global objects
 * and capture the fixture, so TearDown has to clear them before the fixture goes away.
 */
#pragma once
// The quest screens on a real stage: the formation editor's stage (the
// sample database, a level-3 player with 1000 coins, recorded commands,
// pictures from the generated art) with a dialog layer over the popups,
// the quest texts, a quest manager over a small quest file as the quest
// port, and the quest screens' host recording the game feeds and the checks
// for a quest that opens by itself. The player's own ore is ruby.

#include <memory>
#include <string>
#include <vector>

#include "FormationEditorStage.h"
#include "game/quest/QuestManager.h"
#include "game/view/dialog/DialogManager.h"
#include "game/view/popup/QuestPopup.h"
#include "game/view/popup/QuestScreenHost.h"
#include "game/view/popup/QuestTab.h"
#include "game/view/popup/reword/QuestFinishedReword.h"

namespace dvk::test {

// Three quests that cover different states for a level-3 player. 10002 and 10005 are open from the
// start, their needQuest being 0, while 10020 stays out until 10002 is done. 10005 carries three
// tasks, one of them without an icon, and a Prop among its rewards.
inline constexpr const char* kQuestFile = R"(<quests>
 <quest id="10002" name="q10002_name" npcSpeech="q10002_speech" requireLevel="1" npcId="npc2">
  <task id="1" action="AddBuilding" itemId="220001" complete="1" explain="q10002_t1" icon="t_farm" task_help_id="101"/>
  <reward type="Item" id="100001" count="500"/><reward type="Item" id="100003" count="50"/>
  <chapter title="ch1_title" icon="ch1" description="ch1_desc"/>
  <needQuest id="0"/><nextQuest id="10020,10005"/>
 </quest>
 <quest id="10005" name="q10005_name" npcSpeech="q10005_speech" requireLevel="1" npcId="npc2">
  <task id="1" action="clean" complete="3" explain="q10005_t1" icon="t_ore"/>
  <task id="2" action="OwnItemNum" itemId="gem0" complete="100" explain="q10005_t2" icon="t_ore"/>
  <task id="3" action="FruitsPlanting" complete="2" explain="q10005_t3"/>
  <reward type="Item" id="100010" count="5"/><reward type="Prop" id="241005" count="1"/>
  <reward type="Item" id="100000" count="3"/>
  <needQuest id="0"/><nextQuest id="0"/>
 </quest>
 <quest id="10020" name="q10020_name" npcSpeech="q10020_speech" requireLevel="2" npcId="npc2">
  <task id="1" action="CompleteMapBattle" itemId="1010101" complete="1" explain="q10020_t1" icon="t_battle"/>
  <reward type="Item" id="100000" count="10"/>
  <needQuest id="10002"/><nextQuest id="0"/>
 </quest>
</quests>)";

class QuestStage : public FormationEditorStage {
protected:
    void SetUp() override {
        // The base runs first, because the lines below use its player, root, cursor layer, context
        // and stage.
        FormationEditorStage::SetUp();
        AppConfig::text.populate(
            "renwujieshou=Quests\nreward=Rewards\nfinished=Hand in\nclose=Close\ntop1=Rank {0}\n"
            "q10002_name=A farm\nq10002_speech=Every island needs food.\n"
            "q10002_t1=Build a farm {0}\nq10005_name=Ore\nq10005_speech=Dig for ore.\n"
            "q10005_t1=Clear {gem2} and {gem2}\nq10005_t2=Collect {gem0}\nq10005_t3=Plant\n"
            "q10020_name=A battle\nq10020_speech=Fight!\nq10020_t1=Win a battle\n"
            "ch1_desc=Your island grows.\nruby=Ruby\ndiamond=Diamond\nagate=Agate\n"
            "crystal=Crystal\ntopaz=Topaz\nnpc2=The governor\naccept=Accept\nserver_error=Server "
            "error\nerrorMsg=Message:\n");
        MapConfig::getInstance().populate({{"assets_url", "/assets/"},
                                           {"shop_assets_url", "/assets/shop"},
                                           {"npc_assets_url", "/assets/npcs/$.png"},
                                           {"quest_url", "/assets/quest/"},
                                           {"pet_assets_url", "/assets/pet/$.anim"}});
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
        dialogLayer = std::make_shared<Sprite>();
        // Inserting at the cursor layer's own index puts the dialogs directly beneath it: with the
        // cursor layer at 3, the dialogs take 3 and the cursor layer moves to 4.
        root->addChildAt(dialogLayer, root->getChildIndex(cursorLayer.get()));
        DialogHost dialogs;
        dialogs.layer = dialogLayer;
        // The dialog layer is a child of the scaled root, so the stage size is given in root units
        // and not in pixels.
        dialogs.stageWidth = 1280 / kRootScale;
        dialogs.stageHeight = 960 / kRootScale;
        dialogs.stage = &stage;
        DialogManager::getInstance().attach(dialogs);
        // This choice fixes what the gem names stand for: gem0 is ruby and gem1 is topaz in the
        // tests.
        player->selfore = "ruby";
        context.setQuests(&manager);
        manager.setBanner([](const Quest& quest) { QuestFinishedReword::open(quest); });
        // The path behind openScreen(): the list is asked for when the screen opens, so it
        // reflects the quests at that moment.
        manager.setQuestScreen([this](const std::string& npc) {
            QuestPopup::instance().show(manager.showingQuestArray(), true, npc);
        });
        QuestPopup::setManager(&manager);
        QuestScreenHost& host = QuestScreenHost::get();
        // The feeds and the automatic checks are only recorded, so a test can compare their
        // content and number.
        host.postGameFeed = [this](const std::string& feed) { feeds.push_back(feed); };
        host.checkAuto = [this] { ++autoChecks; };
        host.topLayer = [this]() -> DisplayContainer* { return cursorLayer.get(); };
    }
    void TearDown() override {
        // The popup goes first, while its manager is still set, and the base stage goes last,
        // after the dialogs on it are removed.
        QuestPopup::reset();
        QuestPopup::setManager(nullptr);
        // The host is shared by the whole process and its functions capture this fixture, so an
        // empty one takes its place.
        QuestScreenHost::get() = QuestScreenHost{};
        for (const auto& d : DialogManager::getInstance().activeDialogs())
            DialogManager::getInstance().removeDialog(d);
        FormationEditorStage::TearDown();
    }
    // Reads the quest file and answers GetUserQuest with the quests whose
    // first task is done.
    void begin(const std::vector<std::string>& done = {}) {
        manager.initWithText(kQuestFile, "quests.xml");
        // begin({"10002"}) makes one record for that quest with task 1 complete; quests not listed
        // get no record, and an empty list gives an empty array.
        Value records = Value::array();
        for (const auto& id : done)
            records.push(Value::object(
                {{"questId", id},
                 {"finished", 0},
                 {"tasks", Value::array({Value::object({{"taskId", "1"}, {"is_complete", 1}})})}}));
        // Answers the latest recorded command, so no other command may be sent between the load
        // and this line. The manager starts only once it has the answer.
        proxy->replyLast(Value::object({{"quest", records}}));
        manager.start();
    }
    QuestPopup& openScreen(const std::string& npc = "npc2") {
        manager.showQuestDialog(npc);
        frames(2);
        return QuestPopup::instance();
    }
    std::vector<std::string> tabIds() {
        std::vector<std::string> ids;
        for (const auto& tab : QuestPopup::instance().questTabs())
            ids.push_back(tab->quest()->id());
        return ids;
    }
    bool screenShown() {
        // built() is asked first, so instance() is not called when no screen has been built.
        return QuestPopup::built() && DialogManager::getInstance().holds(&QuestPopup::instance());
    }
    // Returns the first active popup of type T, or null when there is none.
    template <class T>
    std::shared_ptr<T> shownPopup() {
        for (const auto& p : PopupManager::instance().activePopups())
            if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
        return nullptr;
    }
    std::size_t sentNamed(const std::string& name) {
        auto names = proxy->names();
        return static_cast<std::size_t>(std::count(names.begin(), names.end(), name));
    }
    void click(const DisplayObjectPtr& o) {
        // Brings the display up to date before the centre is taken. The press and release then go
        // to that point on the stage and not straight to the object.
        stage.renderChanges();
        const Point p = centre(*o);
        press(p);
        release(p);
    }

    QuestManager manager;
    SpritePtr dialogLayer;
    std::vector<std::string> feeds;
    int autoChecks = 0;
};

}  // namespace dvk::test
