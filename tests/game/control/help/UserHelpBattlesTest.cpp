// The tutorial's scripted battles on the step engine: the troops and their
// cells, the battle records, the scripts read from their folder, and where
// the tutorial goes on when a battle ends.
#include "CommandTestSupport.h"
#include "game/control/help/UserHelpController.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// Plays the tutorial's scripted battles on a UserHelpController whose host callbacks only record
// what they receive, so no battle is really fought. A battle step hands its option to
// enterBattleWorld and stays current; the tests then call onFinishedCurrentStep in place of the
// battle's end and look at which step follows. Other tests read the troops, formations and script
// texts straight from the controller. The quest service does nothing here, as only the steps
// matter.
struct Quests : IQuestService {
    void start() override {}
};

// A speech, the battle, a speech after it; and a help whose stop leaves a
// stale kept step behind.
constexpr const char* kHelpFile = R"(<Group id="helps">
 <help id="60"><step id="6001" action_type="showDialog" action_item="before"/>
   <step id="6002" action_type="startBattleOne" action_item="0"/>
   <step id="6003" action_type="showDialog" action_item="after"/></help>
 <help id="61"><step id="6101" action_type="startBattleThree" action_item="0"/>
   <step id="6102" action_type="showDialog" action_item="after three"/></help>
 <help id="70"><step id="7001" action_type="showDialog" action_item="stale"/>
   <step id="7002" action_type="showDialog" action_item="after stale"/></help>
</Group>)";

// Holds the controller together with the lists its callbacks write to, so the captured this stays
// valid for as long as the controller can call them.
class UserHelpBattlesTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        makePlayer();
        // The help table belongs to a singleton and outlives a test, so helps left by an earlier
        // one are removed before init adds those of the file.
        GameObjectManager::getInstance().userHelps().clear();
        services().setQuests(&quests);
        // The callbacks and the quest service are set before init, since init may already show a
        // step or start the quests.
        UserHelpHost& host = controller.host();
        host.showDialog = [this](const std::string&, const std::string& speech) {
            calls.push_back("dialog " + speech);
        };
        host.enterBattleWorld = [this](const BattleWorldOption& option) {
            // Records the battle type, not the battle number: battle 1 appears as "battle 8".
            calls.push_back("battle " + std::to_string(option.battletype));
            entered.push_back(option);
        };
        controller.init(kHelpFile);
    }
    void TearDown() override {
        // The service points to a member of this fixture and must not outlive it.
        services().setQuests(nullptr);
        CommandTest::TearDown();
    }
    // Writes an empty cell as "-" so that a whole formation compares as one list of strings.
    static std::vector<std::string> kinds(const BattleWorldOption::Army& army) {
        std::vector<std::string> out;
        for (const auto& pet : army) out.push_back(pet ? pet->itemid() : "-");
        return out;
    }
    Quests quests;
    UserHelpController controller;
    std::vector<std::string> calls;
    std::vector<BattleWorldOption> entered;
};

TEST_F(UserHelpBattlesTest, GetSoldiersMakesBarePetsAndEmptyCells) {
    // The troop id "0" marks an empty cell; it becomes a null entry, so the result keeps all nine
    // positions.
    const auto empty = UserHelpController::getSoldiers(UserHelpController::Troops(9, "0"));
    ASSERT_EQ(empty.size(), 9u);
    for (const auto& cell : empty) EXPECT_EQ(cell, nullptr);
    const auto cells = UserHelpController::getSoldiers(controller.battleThreeEnemySoldiers);
    EXPECT_EQ(kinds(cells), (std::vector<std::string>{"981101", "-", "-", "-", "950102", "-", "-",
                                                      "985101", "-"}));
    // Cell 4 holds 950102, the second of the three pets in this formation.
    const PlayerPet& pet = *cells[4];
    EXPECT_EQ(pet.health, 0) << "only the item id is set";
    EXPECT_EQ(pet.exp, 0);
    EXPECT_EQ(pet.rowid(), -1);
}

TEST_F(UserHelpBattlesTest, EachBattleHasItsTypeTroopsAndTheTwoFormations) {
    struct Case {
        int battle;
        int type;
        std::vector<std::string> player, enemy;
    };
    const std::string o = "-";
    const std::vector<Case> cases = {
        {1, 8, {o, "940101", o, o, o, o, o, o, o}, {"981101", o, o, o, "982101", o, o, o, o}},
        {2,
         9,
         {o, "940101", o, o, o, o, o, o, "910101"},
         {"981101", o, o, o, "982101", o, o, o, o}},
        {3,
         10,
         {o, "930102", o, o, o, o, o, o, "930102"},
         {"981101", o, o, o, "950102", o, o, "985101", o}},
    };
    // The type is the battle number plus 7: battles 1, 2 and 3 have types 8, 9 and 10.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.battle);
        std::optional<BattleWorldOption> option = controller.battleOption(c.battle);
        ASSERT_TRUE(option);
        EXPECT_EQ(option->battletype, c.type);
        EXPECT_EQ(kinds(option->playerBattles), c.player);
        EXPECT_EQ(kinds(option->enemyBattles), c.enemy);
        ASSERT_TRUE(option->zhengxing && option->playerZhengxing);
        EXPECT_EQ(option->zhengxing->id, 1);
        EXPECT_EQ(option->playerZhengxing->id, 3);
        EXPECT_TRUE(option->mapid.empty() && option->islandId.empty());
        EXPECT_TRUE(option->player_allies.empty());
    }
    // The battle records' own tutorial fights stand the same troops.
    for (int k = 1; k <= 3; ++k) {
        // This lookup goes by type while battleOption goes by battle number, hence 7 + k here and
        // plain k below.
        std::optional<BattleWorldOption> record = battleoptions::tutorial(7 + k);
        ASSERT_TRUE(record);
        EXPECT_EQ(kinds(record->playerBattles), kinds(controller.battleOption(k)->playerBattles));
        EXPECT_EQ(kinds(record->enemyBattles), kinds(controller.battleOption(k)->enemyBattles));
    }
    // Numbers outside 1 to 3 give an empty optional, so callers have to test the result before
    // using it.
    EXPECT_FALSE(controller.battleOption(0));
    EXPECT_FALSE(controller.battleOption(4));
}

TEST_F(UserHelpBattlesTest, TheScriptsAreReadFromTheirFolder) {
    // Setting the folder reads the scripts at once; the info fields and tutorialBattleScript then
    // give the same text.
    controller.setScriptFolder(std::string(DVK_SOURCE_DIR) + "/assets/tutorial");
    for (int k = 1; k <= 3; ++k) {
        const std::string script = controller.tutorialBattleScript(k);
        EXPECT_EQ(script.front(), '[') << k;
    }
    EXPECT_EQ(controller.battleOneInfo, controller.tutorialBattleScript(1));
    EXPECT_EQ(controller.battleThreeInfo, controller.tutorialBattleScript(3));
    // A number without a script gives an empty string, not an error.
    EXPECT_TRUE(controller.tutorialBattleScript(4).empty());
    log::Capture lines;
    // The second script was loaded above, so an empty one afterwards shows that a failed read
    // replaces the old text. The failure is only logged, with the full path.
    controller.setScriptFolder("/nonexistent");
    EXPECT_TRUE(controller.battleTwoInfo.empty());
    EXPECT_TRUE(lines.contains("no battle script /nonexistent/battle2.json"));
}

// F21: the end goes on after the step that started the battle, though stop
// kept another step last.
TEST_F(UserHelpBattlesTest, TheEndOfABattleResumesAfterTheStepThatStartedIt) {
    struct Case {
        const char* name;
        int start;
        const char* battle;
        const char* after;
        int next;
    };
    const std::vector<Case> cases = {
        {"battle 1", 6002, "battle 8", "dialog after", 6003},
        {"battle 3 as the first step of its help", 6101, "battle 10", "dialog after three", 6102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        // Leaves 7001 as the kept step. Resuming from it would give 7002 and "dialog after stale",
        // which the expected calls below would expose.
        controller.showStepHelp(7001);
        controller.stop();
        ASSERT_EQ(controller.oldStepId(), 7001) << "a stale kept step";
        controller.showStepHelp(c.start);
        EXPECT_EQ(calls, (std::vector<std::string>{"dialog stale", c.battle}));
        EXPECT_EQ(controller.currentStepId(), c.start) << "the step stays while it plays";
        EXPECT_EQ(controller.battleStartStepId(), c.start);
        calls.clear();
        // Stands for the end of the battle: from 6002 the engine goes on to 6003 and its speech
        // runs within this call.
        controller.onFinishedCurrentStep();
        EXPECT_EQ(calls, std::vector<std::string>{c.after});
        EXPECT_EQ(controller.currentStepId(), c.next);
        // Zero means that no battle waits for its end; the id is cleared so that a later finish
        // does not resume from it again.
        EXPECT_EQ(controller.battleStartStepId(), 0);
    }
}

TEST_F(UserHelpBattlesTest, ABattleStartedOutsideAStepResumesAfterTheKeptStep) {
    controller.showStepHelp(7001);
    controller.stop();
    // No step is current, so there is no starting step to remember. The end falls back to the kept
    // step 7001 and shows the one after it, 7002.
    controller.startBattle(2);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0].battletype, BattleWorldOption::TUTORIAL_BATTLE2);
    calls.clear();
    controller.onFinishedCurrentStep();
    EXPECT_EQ(calls, std::vector<std::string>{"dialog after stale"});
}

TEST_F(UserHelpBattlesTest, WithoutABattleWorldTheTutorialGoesOnLogged) {
    // With no callback the battle cannot be entered and nobody would report its end, so the engine
    // moves on by itself: 6003 is already current when showStepHelp returns.
    controller.host().enterBattleWorld = nullptr;
    log::Capture lines;
    controller.showStepHelp(6002);
    EXPECT_TRUE(lines.contains("no battle world to play scripted battle 1"));
    EXPECT_EQ(controller.currentStepId(), 6003);
}

}  // namespace
}  // namespace dvk::test
