// The tutorial's step engine: the start from the saved step, showing,
// chaining, saving, triggering the quests, the actions and their order, and
// the guards against steps shown from inside steps.
#include <fstream>
#include <sstream>

#include "CommandTestSupport.h"
#include "game/control/help/UserHelpController.h"
#include "runtime/Log.h"
#include "so/GameShareObjectStorage.h"

namespace dvk::test {
namespace {

// Exercises the tutorial's step engine from init to the end of a help. Helps come from two places,
// the table that addTutorial fills as the database would and the help file given to init, so the
// table must be filled first. Host callbacks write the actions into one ordered list, the quest
// stub counts its starts, and saved steps are read back from the commands sent through the proxy.
// Most tests show a step and then compare these records with the current and the kept step.
struct Quests : IQuestService {
    int starts = 0;
    void start() override { ++starts; }
};

// Help 901 (a tutorial help, as the database gives it), a help 902 when
// asked, and help file helps.
constexpr const char* kHelpFile = R"(<Group id="helps">
 <help id="101"><step id="10101" action_type="onclick" action_item="building:220001" enforcement="0"/></help>
 <help id="1049"><step id="104901" action_type="onclick" action_item="inviteFriendBtn" enforcement="0"/></help>
 <help id="20001"><step id="2000101" action_type="onclick" action_item="ui_main_button_pve" enforcement="1"/>
   <step id="2000102" action_type="openPveMap&amp;mystery" action_item="2000001" enforcement="1"/></help>
 <help id="50"><step id="5001" action_type="showDialog&amp;showMaskCusor" action_item="a:1#b:1&amp;ui_main_button_pve"/>
   <step id="5002" action_type="showDialog&amp;openRewardSolider&amp;starPve" action_item="only"/>
   <step id="5003" action_type="starPve" action_item="1010101"/></help>
</Group>)";

// Leaves init to the tests, because the saved step and the table have to be in place before it
// runs.
class UserHelpControllerTest : public CommandTest {
protected:
    void SetUp() override {
        CommandTest::SetUp();
        player = &makePlayer();
        services().setQuests(&quests);
        UserHelpHost& host = controller.host();
        host.showDialog = [this](const std::string& panel, const std::string& speech) {
            calls.push_back("dialog " + panel + " " + speech);
        };
        // Counted apart from calls, so closing a dialog does not disturb the expected order of the
        // actions.
        host.removeDialog = [this] { ++removed; };
        host.openPveMap = [this](std::int32_t island) {
            calls.push_back("pveMap " + std::to_string(island));
        };
        host.openRewardSolider = [this] { calls.push_back("rewardSolider"); };
        host.startPve = [this](const std::string& map) { calls.push_back("startPve " + map); };
        // Both arguments go into one word: a full lock reads "lock", one limited to the equipment
        // "lock equipment".
        host.lockHud = [this](bool locked, bool equipmentOnly) {
            calls.push_back(std::string(locked ? "lock" : "unlock") +
                            (equipmentOnly ? " equipment" : ""));
        };
    }
    void TearDown() override {
        // The quest stub is a member, so the service lets go of it before the fixture is
        // destroyed.
        services().setQuests(nullptr);
        CommandTest::TearDown();
    }
    // The database's help 901 (and 902 when asked), then the help file.
    void addTutorial(bool with902) {
        UserHelpTable& helps = GameObjectManager::getInstance().userHelps();
        // Needed when one test calls this repeatedly: a help 902 from an earlier case would
        // otherwise remain and the end of 901 would go on to it.
        helps.clear();
        auto tutorial = [&](int help, std::vector<UserHelpStep> steps) {
            auto h = std::make_shared<UserHelp>();
            h->id = help;
            h->isTutorial = true;
            // The steps are pushed in the order in which they follow one another.
            for (auto& s : steps) h->pushStep(s);
            helps.put(help, h);
        };
        UserHelpStep speech;
        speech.id = 90101;
        speech.action_type = "showDialog";
        speech.action_item = "tut901_01:1#tut901_02:1";
        speech.panel = "npcTutorial";
        speech.enforcement = "1";
        UserHelpStep build;
        build.id = 90102;
        build.action_type = "build";
        build.action_item = "building:220001";
        build.enforcement = "0";
        UserHelpStep last;
        last.id = 90103;
        last.action_type = "showDialog";
        last.action_item = "tut901_03:1";
        // The only step here that starts the quests; it is also the last of help 901.
        last.trigger_quest = 1;
        tutorial(901, {speech, build, last});
        if (with902) {
            UserHelpStep next;
            next.id = 90201;
            next.action_type = "onclick";
            tutorial(902, {next});
        }
    }
    // Collects the step ids in the order sent, over all batches, and passes over other commands
    // that share a batch with them.
    std::vector<int> savedSteps() {
        std::vector<int> steps;
        for (std::size_t i = 0; i < proxy->sent.size(); ++i)
            for (const auto& c : proxy->batch(i).commands())
                if (c->name() == "UpdateUserTutorial")
                    steps.push_back(c->params()[0]["stepid"].toInt32());
        return steps;
    }
    Player* player = nullptr;
    Quests quests;
    UserHelpController controller;
    std::vector<std::string> calls;
    int removed = 0;
};

TEST_F(UserHelpControllerTest, TheSavedStepDecidesWhetherTheTutorialRuns) {
    struct Case {
        int saved;
        std::optional<int> shown;
        int questStarts;
    };
    // 90100 stands for a new player and shows 90101, the first step of help 901. With 0, or with
    // 90110, no step is shown and the quests start at once instead.
    for (const Case& c :
         std::vector<Case>{{90100, 90101, 0}, {0, std::nullopt, 1}, {90110, std::nullopt, 1}}) {
        SCOPED_TRACE(c.saved);
        addTutorial(false);
        UserHelpController fresh;
        Quests q;
        // A new counter for each case, so the starts are counted from zero.
        services().setQuests(&q);
        player->userTutorialStepid = c.saved;
        int complete = 0;
        // Registered before init, because the event is sent while init runs, whether or not the
        // tutorial starts.
        auto h =
            fresh.events().listen(IUserHelpService::INIT_COMPLETE, [&](Event&) { ++complete; });
        fresh.init(kHelpFile);
        EXPECT_EQ(fresh.currentStepId(), c.shown);
        EXPECT_EQ(fresh.inHelpingForNewUser(), c.shown.has_value());
        EXPECT_EQ(q.starts, c.questStarts);
        EXPECT_EQ(complete, 1);
    }
    // The last q is gone with the loop, so the service must point to a living object again.
    services().setQuests(&quests);
}

TEST_F(UserHelpControllerTest, ANewPlayersFirstStepSpeaksAndIsSaved) {
    addTutorial(false);
    player->userTutorialStepid = 90100;
    controller.init(kHelpFile);
    // The "#" stays in the speech: the engine passes the whole text to the host without splitting
    // it there.
    EXPECT_EQ(calls, std::vector<std::string>{"dialog npcTutorial tut901_01:1#tut901_02:1"});
    EXPECT_EQ(savedSteps(), std::vector<int>{90101});
    // The step is kept locally as well as sent to the server, and both must name the same id.
    EXPECT_EQ(GameShareObjectStorage::getInstance().get(UserHelpController::STEP_KEY).toInt32(),
              90101);
}

TEST_F(UserHelpControllerTest, StepsHolding901AreSavedAndOthersAreNot) {
    addTutorial(false);
    controller.init(kHelpFile);
    controller.showStepHelp(104901);
    controller.showStepHelp(2000101);
    // The digits 901 may stand anywhere in the id: 104901 belongs to help 1049 and is still saved,
    // while 2000101 does not contain them.
    EXPECT_EQ(savedSteps(), std::vector<int>{104901});
    EXPECT_EQ(controller.currentStepId(), 2000101) << "an onclick step stays current";
}

TEST_F(UserHelpControllerTest, TheLastStepOfAHelpStopsOrGoesOnToTheNextTutorialHelp) {
    struct Case {
        const char* name;
        int step;
        bool with902;
        std::optional<int> after;
    };
    const std::vector<Case> cases = {
        {"help 101 ends", 10101, false, std::nullopt},
        {"901 without 902 ends", 90103, false, std::nullopt},
        {"901 goes on with 902", 90103, true, 90201},
        {"inside a help", 2000101, false, 2000102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        addTutorial(c.with902);
        controller.init(kHelpFile);
        // Makes the step current without running its actions, so what follows comes from
        // doNextStep alone.
        controller.setCurrentStep(c.step);
        controller.doNextStep();
        EXPECT_EQ(controller.currentStepId(), c.after);
        // When the help ends, its last step is kept as the old one, which lets a later resume find
        // its place.
        if (!c.after) {
            EXPECT_EQ(controller.oldStepId(), c.step);
        }
    }
}

TEST_F(UserHelpControllerTest, ATriggeringStepStartsTheQuestsAndSavesTheNextId) {
    addTutorial(false);
    controller.init(kHelpFile);
    // init can start the quests itself, so only the difference is compared.
    const int before = quests.starts;
    controller.showStepHelp(90103);
    EXPECT_EQ(quests.starts, before + 1);
    // The step is saved when shown, then its id plus one, although help 901 has no step 90104. The
    // saved value thus lies past the end of the help.
    EXPECT_EQ(savedSteps(), (std::vector<int>{90103, 90104}));
}

TEST_F(UserHelpControllerTest, ActionsRunInTheirOrderWithTheirParts) {
    addTutorial(false);
    controller.init(kHelpFile);
    log::Capture lines;
    controller.showStepHelp(5001);
    // The speech, then the masked pointer, whose element is on no screen
    // here: the help stops and takes the HUD's locks off.
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog  a:1#b:1", "unlock"}));
    EXPECT_TRUE(lines.contains("finds no element ui_main_button_pve on screen; the help stops"))
        << "the masked pointer's target is on no screen";
    calls.clear();
    controller.showStepHelp(5002);
    // Three actions share the single part "only": the first takes it, and startPve is called with
    // an empty map name.
    EXPECT_EQ(calls, (std::vector<std::string>{"dialog  only", "rewardSolider", "startPve "}))
        << "missing parts are empty";
    calls.clear();
    controller.showStepHelp(2000102);
    // The unknown action beside openPveMap is logged and passed over; it neither stops the help
    // nor keeps the first action from running.
    EXPECT_EQ(calls, (std::vector<std::string>{"pveMap 2000001", "lock"}));
    EXPECT_TRUE(lines.contains("step action \"mystery\" is none the engine runs; skipped"));
    EXPECT_EQ(controller.currentStepId(), 2000102);
    calls.clear();
    controller.stopHelp();
    EXPECT_EQ(calls, std::vector<std::string>{"unlock"}) << "stop takes the map's locks off";
}

TEST_F(UserHelpControllerTest, AnActionThatStopsTheHelpSkipsTheSave) {
    addTutorial(false);
    controller.init(kHelpFile);
    // The callback ends the help from inside showStepHelp, while the step's actions are still
    // running.
    controller.host().startPve = [this](const std::string&) { controller.stopHelp(); };
    controller.showStepHelp(5003);
    // The engine must notice the stop after the action returns and not make the step current
    // again; 5003 remains only as the kept step and as the last id shown.
    EXPECT_FALSE(controller.currentStepId());
    EXPECT_EQ(controller.oldStepId(), 5003);
    EXPECT_EQ(controller.stepIdNum(), 5003);
}

TEST_F(UserHelpControllerTest, AStepNamingNoHelpStopsAndKeepsItsId) {
    addTutorial(false);
    controller.init(kHelpFile);
    // Makes a step current first, so the check below shows that an unknown id also ends the help
    // in progress.
    controller.showStepHelp(10101);
    log::Capture lines;
    controller.showStepHelp(4242);
    EXPECT_FALSE(controller.currentStepId());
    // The requested id is remembered even though no help holds it.
    EXPECT_EQ(controller.stepIdNum(), 4242);
    EXPECT_TRUE(lines.contains("no help has step 4242"));
}

TEST_F(UserHelpControllerTest, StepsShownFromInsideStepsStopPastTheBound) {
    addTutorial(false);
    controller.init(kHelpFile);
    int shown = 0;
    // Each action shows its own step again, so the calls nest. Without a bound this would go on
    // until the stack ran out.
    controller.host().startPve = [&](const std::string&) {
        ++shown;
        controller.showStepHelp(5003);
    };
    log::Capture lines;
    controller.showStepHelp(5003);
    // The action runs exactly MAX_NESTING times; the next attempt stops the help instead of
    // showing the step.
    EXPECT_EQ(shown, UserHelpController::MAX_NESTING);
    EXPECT_TRUE(lines.contains("nested steps; the help stops"));
    EXPECT_FALSE(controller.currentStepId());
}

TEST_F(UserHelpControllerTest, AFinishedBuildingOfTheStepMovesItOn) {
    addTutorial(false);
    controller.init(kHelpFile);
    // Fixed answers are enough, as the id passed beside the entity decides whether the step moves
    // on: the same farm is used for both calls below.
    struct Entity : IIsoMapEntity {
        double x() const override { return 0; }
        double y() const override { return 0; }
        double z() const override { return 0; }
        int gridX() const override { return 0; }
        int gridY() const override { return 0; }
        int gridWidth() const override { return 1; }
        int gridLength() const override { return 1; }
        void moveToGrid(int, int) override {}
        std::string cacheKey() const override { return ""; }
        bool isType(const std::string&) const override { return false; }
        std::string toString() const override { return "farm"; }
        double assetX() const override { return 0; }
        double assetY() const override { return 0; }
        double currentScreenX() const override { return 0; }
        double currentScreenY() const override { return 0; }
        bool isInViewableArea() const override { return true; }
        bool mouseEnabled() const override { return true; }
        void setMouseEvents(bool) override {}
        bool isWalkable() const override { return false; }
        bool isBuildable() const override { return false; }
        bool isDrivable() const override { return false; }
    } farm;
    controller.showStepHelp(90102);
    // The step asks for building:220001, so 230001 does not finish it, but the object built still
    // becomes the step's target.
    controller.onBuildObject(farm, "230001");
    EXPECT_EQ(controller.currentStepId(), 90102);
    EXPECT_EQ(controller.currentStepTarget(), &farm);
    // The id now matches and the engine goes on to 90103.
    controller.onBuildObject(farm, "220001");
    EXPECT_EQ(controller.currentStepId(), 90103);
}

TEST_F(UserHelpControllerTest, TheShippedHelpFileAndTutorialChainFromTheFirstStepToTheEnd) {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/help.xml");
    std::stringstream text;
    text << in.rdbuf();
    // The order matters: empty the table, load the database's help 901, then let init add the
    // helps of the file. Clearing any later would remove 901 as well.
    GameObjectManager::getInstance().userHelps().clear();
    loadSampleDatabase();
    controller.init(text.str());
    // Also guards the reading of the file: an unreadable one would leave the text empty and the
    // count short.
    EXPECT_EQ(controller.userHelps().size(), 12u) << "eleven helps of the file and help 901";
    const UserHelp* tutorial = controller.getUserHelpById(901);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->isTutorial);
    for (int id = 90101; id <= 90106; ++id) EXPECT_NE(tutorial->getStepById(id), nullptr) << id;
    // Step 90106 starts the quests at the end of the tutorial, so it must keep its trigger when
    // the data changes.
    EXPECT_EQ(tutorial->getStepById(90106)->trigger_quest, 1);
}

}  // namespace
}  // namespace dvk::test
