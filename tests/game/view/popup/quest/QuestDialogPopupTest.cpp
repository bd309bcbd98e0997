// The quest accept dialog: the five quests it keeps, its pooled task rows
// and their counts and links, the accept actions of 10008 (with and
// without a population display), 10002 and 10013
// and of a "getbuilding" quest, and a task link's battle, which first asks
// for the map's energy and starts nothing for a map on no island.

#include <pugixml.hpp>

#include "QuestStage.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/view/popup/QuestDialogPopup.h"
#include "game/view/popup/reword/QuestRewardListItem.h"
#include "game/view/tooltip/ArrowTooltip.h"
#include "runtime/display/TextField.h"

namespace dvk::test {
namespace {

// The quest port's reports, as "action|item|count|report".
struct ReportRecorder : IQuestService {
    // Writes one line per call, such as "clean|x|1|report"; the last part appears just when report
    // is true. The unnamed flag is not recorded, and the caller receives an empty array.
    Value updateQuestsTasks(const std::string& action, const std::string& itemId, bool,
                            std::int32_t count, bool report) override {
        lines.push_back(action + "|" + itemId + "|" + std::to_string(count) +
                        (report ? "|report" : ""));
        return Value::array();
    }
    std::vector<std::string> lines;
};

// The dialog's outward effects all end in members here: reports in recorder, building placements
// in placed, battles in battles and finished-quest checks in a counter. A test builds quests with
// q() and read(), shows them, accepts or clicks a link, and compares these records.
class QuestDialog : public QuestStage {
protected:
    // The base set-up runs first; the recorder and the callbacks are then laid over the stage it
    // prepared.
    void SetUp() override {
        QuestStage::SetUp();
        context.setQuests(&recorder);
        QuestDialogPopup::setCheckFinishedQuest([this] { ++finishedChecks; });
        QuestDialogPopup::setPlaceBuilding([this](const std::string& id, std::int32_t step) {
            placed.push_back(id + "@" + std::to_string(step));
        });
        QuestScreenHost& host = QuestScreenHost::get();
        host.pveOpen = [] { return true; };
        host.enterBattleWorld = [this](const BattleWorldOption& o) { battles.push_back(o); };
    }
    // The dialog's callbacks are static and capture this fixture, so they are replaced by empty
    // ones before it is destroyed. The dialog is reset first and the base torn down last, the
    // reverse of the set-up.
    void TearDown() override {
        QuestDialogPopup::reset();
        QuestDialogPopup::setCheckFinishedQuest({});
        QuestDialogPopup::setPlaceBuilding({});
        QuestStage::TearDown();
    }
    // Returns raw pointers to quests that the fixture owns. They stay valid through further calls,
    // because growing the vectors moves the owning pointers and not the quests, so one test can
    // show several sets in turn.
    std::vector<Quest*> read(const std::string& xml) {
        docs.push_back(std::make_unique<pugi::xml_document>());
        // The joined string is a temporary; load_string copies it, so the document does not depend
        // on it afterwards.
        docs.back()->load_string(("<quests>" + xml + "</quests>").c_str());
        std::vector<Quest*> out;
        for (auto q : docs.back()->child("quests").children("quest")) {
            made.push_back(std::make_unique<Quest>(q));
            out.push_back(made.back().get());
        }
        return out;
    }
    std::vector<std::string> reports() { return recorder.lines; }

    ReportRecorder recorder;
    // Declared before made, so the quests are destroyed before the documents they were read from.
    std::vector<std::unique_ptr<pugi::xml_document>> docs;
    std::vector<std::unique_ptr<Quest>> made;
    int finishedChecks = 0;
    std::vector<std::string> placed;
    std::vector<BattleWorldOption> battles;
};

// Builds the XML of one quest. Without further arguments it has no tasks and the npcAction "0",
// which places nothing.
std::string q(const std::string& id, const std::string& tasks = "",
              const std::string& npcAction = "0") {
    return "<quest id=\"" + id + "\" npcId=\"npc2\" npcSpeech=\"q10002_speech\" npcAction=\"" +
           npcAction + "\">" + tasks + "</quest>";
}

TEST_F(QuestDialog, KeepsFiveQuestsAndReusesItsTaskRows) {
    // Despite its name, is_complete holds a count and not a flag: the second task has done 1 of 2
    // and shows "1/2", while the first leaves the attribute out and shows "0/3".
    const std::string two =
        "<task id=\"1\" action=\"clean\" complete=\"3\" explain=\"q10002_t1\"/>"
        "<task id=\"2\" action=\"clean\" complete=\"2\" is_complete=\"1\" "
        "explain=\"q10020_t1\"/>";
    auto quests = read(q("1", two) + q("2", "<task id=\"1\" action=\"clean\" complete=\"1\"/>") +
                       q("3") + q("4") + q("5", two) + q("6") + q("7"));
    QuestDialogPopup& dialog = QuestDialogPopup::instance();
    dialog.show(quests);
    frames(1);
    // Seven quests are passed and the first five are kept, so index 4 is the last valid tab.
    EXPECT_EQ(dialog.kept().size(), 5u);
    EXPECT_EQ(dialog.shownIndex(), 0);
    EXPECT_TRUE(dialog.showing());
    ASSERT_EQ(dialog.rows().size(), 2u);
    EXPECT_EQ(dialog.rows()[0]->progressText(), "0/3");
    EXPECT_EQ(dialog.rows()[1]->progressText(), "1/2");
    EXPECT_EQ(dialog.field("TitleText")->text(), AppConfig::text.getText("npc2"));
    // The address is remembered to prove below that the row is the same object and not an equal
    // new one.
    const auto* firstRow = dialog.rows()[0].get();
    dialog.changeTab(1);
    ASSERT_EQ(dialog.rows().size(), 1u);
    EXPECT_EQ(dialog.rows()[0].get(), firstRow) << "a pooled row is reused";
    // Going from two tasks to one leaves the spare row in the pool; the quest on tab 4 has two
    // tasks and needs two rows again.
    EXPECT_EQ(dialog.idleRows(), 1u);
    dialog.changeTab(4);
    EXPECT_EQ(dialog.kept()[4]->id(), "5");
    EXPECT_EQ(dialog.rows().size(), 2u);
    // A second show replaces the content without queueing the dialog again.
    dialog.show(quests);
    EXPECT_EQ(DialogManager::getInstance().activeDialogs().size(), 1u);
    dialog.hide();
    frames(1);
    EXPECT_FALSE(dialog.showing());
    dialog.hide();  // not showing: nothing changes
    EXPECT_FALSE(dialog.showing());
}

TEST_F(QuestDialog, AcceptRunsTheQuestsAction) {
    // Both tasks have reached their count, so the quest is complete; the item ids let the expected
    // reports tell the two apart.
    const std::string done =
        "<task id=\"1\" action=\"clean\" complete=\"1\" is_complete=\"1\" itemId=\"x\"/>"
        "<task id=\"2\" action=\"AddBuilding\" itemId=\"220001\" complete=\"1\" "
        "is_complete=\"1\"/>";
    // The last three fields are what accept() alone must cause: the report lines, the number of
    // finished-quest checks and the buildings placed.
    struct Case {
        const char* name;
        std::string xml;
        std::vector<std::string> reports;
        int checks;
        std::vector<std::string> placed;
    };
    // In the action "a:getbuilding:220001:x:2" the second part selects the placing, the third is
    // the building and the fifth its step, recorded as "220001@2".
    const std::vector<Case> cases = {
        {"10008 points at the population: no report, no check", q("10008", done), {}, 0, {}},
        {"a complete 10002 reports its tasks once and stops",
         q("10002", done),
         {"clean|x|1|report", "AddBuilding|220001|1|report"},
         0,
         {}},
        {"10013 without a social container reports nothing", q("10013"), {}, 0, {}},
        {"getbuilding places the building at its step",
         q("10040", "", "a:getbuilding:220001:x:2"),
         {},
         1,
         {"220001@2"}},
        {"npcAction 0 places nothing; the check runs", q("10041"), {}, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one fixture and one dialog, so the records of the previous case have to
        // be cleared first.
        finishedChecks = 0;
        placed.clear();
        QuestDialogPopup::instance().show(read(c.xml));
        recorder.lines.clear();  // the rows' own reports of done tasks
        QuestDialogPopup::instance().accept();
        // The dialog closes in each of these cases, whether or not the action reports, checks or
        // places something.
        EXPECT_FALSE(QuestDialogPopup::instance().showing());
        EXPECT_EQ(reports(), c.reports);
        EXPECT_EQ(finishedChecks, c.checks);
        EXPECT_EQ(placed, c.placed);
    }
}

// Quest 10008 with a population display on the HUD: a bouncing arrow with
// its tip on the display's top centre, in the tooltip layer, faded in over
// 0.3 s and hidden after 2 s, then gone; a second accept replaces it.
TEST_F(QuestDialog, Quest10008PointsAnArrowAtThePopulationForTwoSeconds) {
    auto tooltips = std::make_shared<Sprite>();
    root->addChild(tooltips);
    auto population = std::make_shared<TextField>();
    // With x 300 and width 80 the top centre lies at 300 + 80 / 2 = 340, and y stays 40; these are
    // the coordinates the arrow must have.
    population->setWidth(80);
    population->setHeight(20);
    population->setPosition(300, 40);
    root->addChild(population);
    QuestScreenHost& host = QuestScreenHost::get();
    host.populationText = [&]() -> DisplayObjectPtr { return population; };
    host.tooltipLayer = [&]() -> DisplayContainer* { return tooltips.get(); };
    // Collects the arrows afresh at each call, so it shows the layer's state at that moment; other
    // children are skipped by the cast.
    auto arrows = [&] {
        std::vector<std::shared_ptr<ArrowTooltip>> out;
        for (int i = 0; i < tooltips->numChildren(); ++i)
            if (auto a = std::dynamic_pointer_cast<ArrowTooltip>(tooltips->getChildAt(i)))
                out.push_back(a);
        return out;
    };
    const std::string done = "<task id=\"1\" action=\"clean\" complete=\"1\" is_complete=\"1\"/>";
    QuestDialogPopup::instance().show(read(q("10008", done)));
    recorder.lines.clear();
    QuestDialogPopup::instance().accept();
    EXPECT_TRUE(reports().empty()) << "a complete 10008 reports nothing";
    EXPECT_EQ(finishedChecks, 0);
    ASSERT_EQ(arrows().size(), 1u);
    // This shared pointer keeps the arrow alive after the layer has dropped it, so that disposed()
    // can still be asked at the end.
    auto arrow = arrows().front();
    // The display's top centre (root units), the layer sharing the root's scale.
    EXPECT_DOUBLE_EQ(arrow->x(), 340);
    EXPECT_DOUBLE_EQ(arrow->y(), 40);
    EXPECT_EQ(arrow->autoHideTime(), QuestDialogPopup::ARROW_SHOWN_MS);
    // A frame is 30 ms here, so 12 frames pass the 300 ms fade-in.
    frames(12);  // 360 ms
    EXPECT_TRUE(arrow->visible());
    EXPECT_DOUBLE_EQ(arrow->alpha(), 1) << "faded in";
    // 72 frames in all make 2160 ms, between the start of hiding at 2000 ms and its end 300 ms
    // later, so the arrow is partly transparent.
    frames(60);  // 2160 ms: hiding
    EXPECT_LT(arrow->alpha(), 1);
    // 82 frames make 2460 ms, past the end of the fade-out at about 2300 ms.
    frames(10);  // 2460 ms
    EXPECT_TRUE(arrows().empty()) << "gone after its fade-out";
    EXPECT_TRUE(arrow->disposed());

    // No frames run between the two accepts, so the first arrow cannot have timed out: the second
    // accept itself has to remove it.
    QuestDialogPopup::instance().show(read(q("10008")));
    QuestDialogPopup::instance().accept();
    QuestDialogPopup::instance().show(read(q("10008")));
    QuestDialogPopup::instance().accept();
    EXPECT_EQ(arrows().size(), 1u) << "one arrow at a time";
}

TEST_F(QuestDialog, TheInviteDialogReportsAnInvitedFriend) {
    std::function<void(const std::vector<std::string>&)> answer;
    // The host's callback is kept instead of being answered, which lets the test play the friend
    // dialog's result after accept() has returned.
    QuestScreenHost::get().showInviteFriends = [&](auto callback) { answer = std::move(callback); };
    QuestDialogPopup::instance().show(read(q("10013")));
    recorder.lines.clear();
    QuestDialogPopup::instance().accept();
    ASSERT_TRUE(answer);
    // An empty list stands for nobody invited and reports nothing; the same callback can still be
    // answered with a friend afterwards.
    answer({});
    EXPECT_TRUE(reports().empty());
    answer({"friend-1"});
    // The report carries no item id, hence the two bars in a row, and counts 1.
    EXPECT_EQ(reports(), std::vector<std::string>{"InviteFriend||1|report"});
    EXPECT_EQ(feeds, std::vector<std::string>{"800063"});
}

TEST_F(QuestDialog, ATaskLinksBattleAsksForEnergyAndNeedsAnIsland) {
    player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
    // The current island decides which replay links show: task 1 names an island before it and
    // gets a link, task 2 names this very island and gets none.
    player->pveBattleStatus->nowislandid = 2000002;
    auto quests =
        read(q("1",
               "<task id=\"1\" action=\"ReplayBattle\" itemId=\"2000001\" complete=\"1\"/>"
               "<task id=\"2\" action=\"ReplayBattle\" itemId=\"2000002\" complete=\"1\"/>"
               "<task id=\"3\" action=\"CompleteMapBattle\" itemId=\"1010101\" "
               "complete=\"1\"/>"
               "<task id=\"4\" action=\"CompleteMapBattle\" itemId=\"5555\" "
               "complete=\"1\"/>"));
    QuestDialogPopup& dialog = QuestDialogPopup::instance();
    dialog.show(quests);
    ASSERT_EQ(dialog.rows().size(), 4u);
    EXPECT_TRUE(dialog.rows()[0]->linkShown()) << "island 1 lies below the current island 2";
    EXPECT_FALSE(dialog.rows()[1]->linkShown()) << "the current island itself";
    // No energy: the map's energy is asked for and nothing starts.
    player->setEnergy(0);
    dialog.rows()[2]->clickLink();
    EXPECT_TRUE(battles.empty());
    // The same link is clicked again with energy. The single battle recorded afterwards also
    // proves that the refused click was not kept and started later.
    player->setEnergy(20);
    dialog.rows()[2]->clickLink();
    ASSERT_EQ(battles.size(), 1u);
    EXPECT_EQ(battles[0].battletype, BattleWorldOption::ATTACK_BOSS);
    EXPECT_EQ(battles[0].mapid, "1010101");
    // The task names just the map; the island id was found from it. Map 5555 belongs to no island,
    // so this lookup fails for the fourth row below.
    EXPECT_EQ(battles[0].islandId, "2000001");
    EXPECT_EQ(battles[0].player_allies_num, 4);
    EXPECT_EQ(battles[0].player_pet_num, 3);
    ASSERT_EQ(battles[0].enemyBattles.size(), 1u);
    EXPECT_EQ(battles[0].enemyBattles[0]->itemid(), "900004");
    // A ReplayBattle task names an island rather than a map, so a map has to be chosen for it.
    dialog.rows()[0]->clickLink();
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(battles[1].battletype, BattleWorldOption::REPLAY_PVE);
    EXPECT_EQ(battles[1].mapid, "1010103") << "the island's last map";
    {
        // The block limits the capture to this one click.
        log::Capture quiet;
        dialog.rows()[3]->clickLink();  // a map on no island
    }
    // The count is unchanged: the player still has the energy set above, so it is the missing
    // island that stops this battle.
    EXPECT_EQ(battles.size(), 2u);
}

}  // namespace
}  // namespace dvk::test
