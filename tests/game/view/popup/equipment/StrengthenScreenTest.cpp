// The strengthening screen with pointer clicks on a stage: the rows and the
// gate, the attempt's checks and costs, queue 1, the outcome, the page dots
// and the tutorial counters.

#include "StrengthenScreenStage.h"
#include "game/model/Strengthen.h"
#include "game/services/IUserHelpService.h"
#include "game/view/popup/StrengthenRules.h"

namespace dvk::test {
namespace {

using StrengthenScreen = StrengthenScreenStage;

void holdItem(const std::string& id, int count) {
    auto& objects = GameObjectManager::getInstance();
    objects.updatePlayerPackageById(Value(id), "item", count);
}

TEST_F(StrengthenScreen, TheRowOfTheNextLevelIsTheSmallestCountAboveIt) {
    struct Case {
        std::int32_t level;
        std::int32_t row;  // 0: none
    };
    // The pairs sit on both sides of each step. The expected rows fit counts 5, 10 and 20: level 4
    // takes the row of 5, level 5 already takes the row of 10 because an equal count is not above
    // it, and level 20 has no row left.
    for (const Case c : {Case{0, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {19, 3}, {20, 0}}) {
        SCOPED_TRACE(c.level);
        const Strengthen* row = strengthenrules::rowFor(c.level);
        // A null row compares as 0, which stands for "none" in the table.
        EXPECT_EQ(row ? row->id : 0, c.row);
    }
    // Nine pieces fill a page and a part page counts as a whole one, so 10 pieces need 2 pages; no
    // pieces give no page.
    EXPECT_EQ(strengthenrules::pageCount(0), 0);
    EXPECT_EQ(strengthenrules::pageCount(9), 1);
    EXPECT_EQ(strengthenrules::pageCount(10), 2);
}

TEST_F(StrengthenScreen, ANeededItemThatDoesNotParseIsLoggedAndCannotBePaid) {
    Strengthen row;
    row.id = 7;
    row.need_item = "Item:abc:1";
    // The capture has to exist before neededItems runs, since the line is logged during that call.
    log::Capture lines;
    const auto needed = strengthenrules::neededItems(row);
    EXPECT_FALSE(needed.ok);
    EXPECT_TRUE(lines.contains("Strengthen 7"));
    row.need_item = "Item:100020:2";
    ASSERT_TRUE(strengthenrules::neededItems(row).ok);
    // The text now parses, but the test gave the player none of item 100020, so the one need comes
    // back as one shortfall.
    EXPECT_EQ(strengthenrules::shortfalls(strengthenrules::neededItems(row)).size(), 1u);
}

TEST_F(StrengthenScreen, SelectingAPieceShowsItsLinesAndTheRowsCosts) {
    // The last argument is the piece's level, read back in t4; the third names the wearer, and "0"
    // in other tests means not worn.
    addPiece(1, "811001", "940101", 1, 2);
    addPiece(2, "812001");
    auto& s = openStrengthen();
    EXPECT_EQ(s.entries().size(), 2u) << "worn pieces are listed too";
    clickCell(1);
    ASSERT_TRUE(s.selected());
    EXPECT_EQ(s.fieldText("text"), "Bronze sword");
    EXPECT_EQ(s.fieldText("t2"), "Infantry,Archer,Mage");
    EXPECT_EQ(s.fieldText("t4"), "2");
    EXPECT_EQ(s.fieldText("t5"), "Weapon");
    EXPECT_EQ(s.fieldText("t6"), "60  +10");
    // Level 2 lies below the first count, so row 1 supplies both the chance and the 100 coin.
    EXPECT_EQ(s.fieldText("s2"), "100%");
    EXPECT_EQ(s.fieldText("s4"), "100 coin");
    // The points price; the points test below sees the same 2 leave the player's 50.
    EXPECT_EQ(s.fieldText("m1"), "2");
    EXPECT_TRUE(s.canStrengthen());
    clickCell(2);
    EXPECT_EQ(s.fieldText("t2"), "All corps");
    EXPECT_EQ(s.fieldText("t6"), "50") << "no bonus at level 0";
    // Searched for and not compared as a list, so other published names do not disturb the check.
    EXPECT_NE(std::find(published.begin(), published.end(), "equipment:811001"), published.end());
    EXPECT_NE(std::find(published.begin(), published.end(), "strengthen_btn"), published.end());
}

TEST_F(StrengthenScreen, APieceAtThePlayersLevelIsCappedAndAClickReplaysTheMessage) {
    // Piece level 3 equals the player's level, which is enough to cap it. The message names the
    // level needed for the next step, 3 + 1 = 4.
    addPiece(1, "812001", "0", 1, 3);
    auto& s = openStrengthen();
    clickCell(1);
    EXPECT_FALSE(s.canStrengthen());
    ASSERT_TRUE(s.levelCapMessage()->visible());
    EXPECT_EQ(s.levelCapMessage()->text(), "Requires level  4");
    EXPECT_EQ(s.fieldText("s2"), "");
    // Read before the click, because the replay starts by moving the message down; a larger y is
    // lower on the stage.
    const double y = s.levelCapMessage()->y();
    click(centre(*s.strengthenButton()));
    EXPECT_GT(s.levelCapMessage()->y(), y) << "the message slides up from below";
    EXPECT_TRUE(attempts().empty());
}

TEST_F(StrengthenScreen, AnAttemptIsPaidAtOnceAndSentWithThePiecesId) {
    addPiece(5, "812001");
    auto& s = openStrengthen();
    clickCell(5);
    click(centre(*s.strengthenButton()));
    // The second number is the points option, 0 while it is off; the points therefore stay at 50
    // below.
    EXPECT_EQ(attempts(), std::vector<std::string>{"5 0"});
    // Row 1's 100 coin are gone although no reply has come: payment does not wait for the server.
    EXPECT_EQ(player->coin, 900);
    EXPECT_EQ(player->points, 50);
    EXPECT_FALSE(s.canStrengthen()) << "no second attempt before the reply";
    EXPECT_EQ(quests.back(), "QiangHuaZhuanBei|5|1|report");
}

TEST_F(StrengthenScreen, ThePointsOptionChargesPointsAndStaysOnForTheNextPieceAndOpening) {
    addPiece(5, "812001");
    addPiece(6, "813001");
    auto& s = openStrengthen();
    // Without a selection the click must leave the option off; the same click counts once piece 5
    // is selected.
    click(centre(*s.useMoney()));
    EXPECT_FALSE(s.isCheck()) << "no piece selected";
    clickCell(5);
    click(centre(*s.useMoney()));
    ASSERT_TRUE(s.isCheck());
    clickCell(6);
    s.close();
    frames(2);
    // The popup is a single instance, so `s` still refers to it after closing and opening again,
    // and the option is expected to survive in it.
    openStrengthen();
    EXPECT_TRUE(s.isCheck());
    clickCell(6);
    click(centre(*s.strengthenButton()));
    EXPECT_EQ(attempts(), std::vector<std::string>{"6 1"});
    EXPECT_EQ(player->points, 48);
}

TEST_F(StrengthenScreen, ItemsShortShowTheMessageAndChargeNothing) {
    // Raises the player's level well above the piece's 5, so the level cap cannot be what stops
    // the attempt.
    player->setLevel(30);
    addPiece(5, "812001", "0", 1, 5);  // the next row needs one of 100020
    auto& s = openStrengthen();
    clickCell(5);
    click(centre(*s.strengthenButton()));
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_NE(boxes.shown[0].find("Missing"), std::string::npos);
    EXPECT_EQ(player->coin, 1000);
    EXPECT_TRUE(attempts().empty());
    // A refusal for missing items must not leave the button waiting for a reply, as nothing was
    // sent.
    EXPECT_TRUE(s.canStrengthen()) << "the button acts again";

    holdItem("100020", 1);
    // With the item held, the same click passes. It uses up the one item and takes 300 coin from
    // 1000, the price of the row above level 5.
    click(centre(*s.strengthenButton()));
    EXPECT_EQ(attempts().size(), 1u);
    EXPECT_EQ(
        GameObjectManager::getInstance().getPackageItemById(Value("100020"))["count"].toInt32(), 0);
    EXPECT_EQ(player->coin, 700);
}

TEST_F(StrengthenScreen, QueueOneAtItsMostRefusesAndOneSecondBelowAllows) {
    addPiece(5, "812001");
    struct Case {
        double active;
        bool refused;
    };
    // Both cases have 100 seconds pending, which shows that the limit is on the queue's total time
    // and not on the rest: 3600 refuses, 3599 allows.
    for (const Case c : {Case{3600, true}, {3599, false}}) {
        SCOPED_TRACE(c.active);
        // attempts() reads everything in the proxy, so the round before must be emptied out first.
        proxy->sent.clear();
        setQueue(c.active, 100);
        auto& s = openStrengthen();
        clickCell(5);
        click(centre(*s.strengthenButton()));
        EXPECT_EQ(attempts().empty(), c.refused);
        EXPECT_EQ(s.fieldColor("s5"), c.refused ? EquipmentStrengthenPopup::kRed
                                                : EquipmentStrengthenPopup::kPaleYellow);
        EXPECT_TRUE(s.countdownRunning());
        // An attempt blocks the button until its reply, so the allowed round is answered before
        // closing. The refused round sent nothing to answer.
        if (!c.refused) reply(false);
        s.close();
        frames(2);
    }
}

TEST_F(StrengthenScreen, TheCountdownRunsDownAndTheClearButtonOpensTheClearingScreen) {
    addPiece(5, "812001");
    setQueue(3600, 3);
    auto& s = openStrengthen();
    EXPECT_EQ(s.fieldText("s5"), "Cool-down : 00:03");
    click(centre(*s.clearButton()));
    EXPECT_EQ(clearScreens.opened, std::vector<std::string>{"1 strengthen"});
    // 3100 ms goes just past the 3 pending seconds; the frame after it lets the screen catch up
    // before the checks.
    runtime.advance(3100);
    frames(1);
    EXPECT_FALSE(s.countdownRunning());
    EXPECT_EQ(s.fieldText("s5"), "Cool-down : 00:00");
    // The first opening never ran its callback, so it is the elapsed time that makes this second
    // click do nothing.
    click(centre(*s.clearButton()));
    EXPECT_EQ(clearScreens.opened.size(), 1u) << "nothing left to clear";
}

TEST_F(StrengthenScreen, ASuccessRaisesTheLevelAndAFailureKeepsItWithoutAnEffect) {
    addPiece(5, "812001");
    auto& s = openStrengthen();
    clickCell(5);
    click(centre(*s.strengthenButton()));
    reply(true);
    EXPECT_EQ(player->getEquipmentByDataId(5)->strengthen, 1);
    EXPECT_EQ(s.fieldText("t4"), "1");
    EXPECT_EQ(s.fieldText("t6"), "50  +4");
    EXPECT_EQ(s.resultMessage()->text(), "Success!");
    EXPECT_EQ(s.bigSlot()->numChildren(), 2) << "the picture and the effect";
    EXPECT_TRUE(s.canStrengthen());
    EXPECT_TRUE(s.countdownRunning()) << "the reply's queue restarts the countdown";

    // A second attempt is allowed at once: the reply's queue holds 60 seconds, far below the 3600
    // that refuse.
    click(centre(*s.strengthenButton()));
    reply(false);
    EXPECT_EQ(player->getEquipmentByDataId(5)->strengthen, 1);
    EXPECT_EQ(s.fieldText("t4"), "1");
    EXPECT_EQ(s.resultMessage()->text(), "Failed");
    EXPECT_EQ(player->coin, 800) << "a failure keeps the costs spent";
}

TEST_F(StrengthenScreen, ASuccessToThePlayersLevelOrTheTopRowLeavesTheButtonDark) {
    // Two different ends. A player of level 3 with a piece going from 2 to 3 meets the player's
    // level and sees the cap message; a player of level 40 with a piece going from 19 to 20 runs
    // out of rows, so the button is dark without a message.
    struct Case {
        std::int32_t playerLevel, pieceLevel;
        bool capMessage;
    };
    // F12: at the top row (count 20) a success reads no next row.
    for (const Case c : {Case{3, 2, true}, {40, 19, false}}) {
        SCOPED_TRACE(c.pieceLevel);
        player->setLevel(c.playerLevel);
        // Piece id 5 is used again in each round, so the old one has to go first.
        player->equipment().clear();
        proxy->sent.clear();
        addPiece(5, "812001", "0", 1, c.pieceLevel);
        // Items are held in advance so that a shortfall cannot stop the attempt before its success
        // is tested.
        holdItem("100020", 5);
        auto& s = openStrengthen();
        clickCell(5);
        ASSERT_TRUE(s.canStrengthen());
        click(centre(*s.strengthenButton()));
        reply(true);
        EXPECT_EQ(player->getEquipmentByDataId(5)->strengthen, c.pieceLevel + 1);
        EXPECT_FALSE(s.canStrengthen());
        EXPECT_EQ(s.levelCapMessage()->visible(), c.capMessage);
        s.close();
        frames(2);
    }
}

TEST_F(StrengthenScreen, APieceWithoutItsRecordShowsValueZeroAndChargesNothing) {
    addPiece(7, "899999");
    auto& s = openStrengthen();
    // Set up after opening and before the click, so the line caught is one logged by the
    // selection.
    log::Capture lines;
    clickCell(7);
    EXPECT_TRUE(lines.contains("899999")) << "a logged line names the record";
    EXPECT_EQ(s.fieldText("t6"), "0");
    EXPECT_FALSE(s.canStrengthen());
    click(centre(*s.strengthenButton()));
    EXPECT_TRUE(attempts().empty());
    EXPECT_EQ(player->coin, 1000);
}

TEST_F(StrengthenScreen, PageDotsFollowThePieces) {
    struct Case {
        int pieces, dots;
    };
    for (const Case c : {Case{0, 0}, {9, 1}, {10, 2}}) {
        SCOPED_TRACE(c.pieces);
        // Pieces would pile up across the rounds otherwise, and the dots would count them all.
        player->equipment().clear();
        for (int i = 0; i < c.pieces; ++i) addPiece(100 + i, "813001");
        auto& s = openStrengthen();
        EXPECT_EQ(s.pagePoints()->numChildren(), c.dots);
        s.close();
        frames(2);
    }
}

TEST_F(StrengthenScreen, TheTutorialCountsResultsAndMovesOnAtTheFifth) {
    // Switched on before opening, because opening already moves the tutorial one step and the
    // later counts start from there.
    ports.inHelpingForNewUser = [] { return true; };
    addPiece(1, "811001");
    auto& s = openStrengthen();
    const int afterOpen = nextSteps;
    EXPECT_EQ(afterOpen, 1) << "the cell of 811001 on screen";
    clickCell(1);
    EXPECT_EQ(nextSteps, afterOpen + 1);
    for (int i = 0; i < 5; ++i) {
        const int before = nextSteps;
        // Called directly, with no attempt sent: failed results count towards the five as well.
        s.isSuccess(false);
        EXPECT_EQ(nextSteps, before + (i == 4 ? 1 : 0)) << "result " << i + 1;
        // The first four results each add a text to the cursor layer; the fifth moves the tutorial
        // on and adds none, so the number stays at 4.
        EXPECT_EQ(cursorLayer->numChildren(), std::min(i + 1, 4)) << "rising texts";
    }
    EXPECT_EQ(s.strenIndex(), 5);
}

// The bag cell's hook: a piece selected at step 90109 shows step 90110's
// help; at any other step the selection shows no help.
TEST_F(StrengthenScreen, SelectingAPieceAtStep90109ShowsStep90110) {
    struct Help : IUserHelpService {
        std::int32_t step = 0;
        std::vector<std::int32_t> shown;
        std::int32_t stepIdNum() const override { return step; }
        void showStepHelp(std::int32_t id) override { shown.push_back(id); }
    } help;
    context.setHelp(&help);
    addPiece(1, "811001");
    openStrengthen();
    const struct {
        std::int32_t step;
        std::vector<std::int32_t> shown;
    } cases[] = {{90108, {}}, {90109, {90110}}, {90110, {}}, {0, {}}};
    // The same cell is clicked in each round, so the hook must run again for a piece that is
    // already selected.
    for (const auto& c : cases) {
        help.step = c.step;
        help.shown.clear();
        clickCell(1);
        EXPECT_EQ(help.shown, c.shown) << "at step " << c.step;
    }
    // `help` is a local object, so the context must let go of it before the test returns.
    context.setHelp(nullptr);
}

}  // namespace
}  // namespace dvk::test
