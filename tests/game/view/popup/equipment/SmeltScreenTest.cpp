// The smelting screen on a stage: the refusals, the three smelter cells and
// the smelt button, the points option, the window of six, the costs and
// the reply, which the command applies even when the screen has closed.

#include "EquipmentScreenStage.h"
#include "Screenshot.h"
#include "game/business/SmeltEquipmentCommand.h"
#include "game/view/popup/SmeltEquipmentPopup.h"
#include "net/loader/LoadData.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::test {
namespace {

// Drives the popup through its cells and reads the results from three places: the popup's smelter,
// the player and the commands the proxy has recorded. A smelt stays open until the test answers it
// with replyLast, so a test decides when, and in what screen state, the reply arrives.
class SmeltScreen : public EquipmentScreenStage {
protected:
    void SetUp() override {
        EquipmentScreenStage::SetUp();
        AppConfig::text.populate(
            "SmeltEquipment=Smelting\nSmeltEquipmentTips=Three equal pieces\nSmelt=Smelt\n"
            "SmeltChance=Chance \nSmeltCoinCost=Coin\nSmeltPointCost=Points\n"
            "SmeltSuc=Smelted\nSmeltFail=Failed\n");
        // One smelt costs 200 coins, and 5 points more with the points option, so these amounts
        // cover every smelt in the tests below except the shortfall test, which lowers the coins
        // itself.
        player->coin = 1000;
        player->points = 50;
    }
    void TearDown() override {
        // A test that closes the screen itself leaves this pointer empty, hence the check.
        if (smelter) smelter->dispose();
        smelter.reset();
        // The load service is static and may still point to a loader that was local to a test
        // body, so it must be cleared before another test opens the screen.
        SmeltEquipmentPopup::setLoadService(nullptr);
        EquipmentScreenStage::TearDown();
    }
    // The tests add their pieces before this call, so that the list holds them when the screen
    // opens. The two frames let the popup finish opening before it is used.
    SmeltEquipmentPopup& openSmelter() {
        smelter = SmeltEquipmentPopup::open();
        frames(2);
        return *smelter;
    }
    // The server ids the list's six cells show, 0 for an empty cell.
    std::vector<int> shownIds() {
        std::vector<int> out;
        for (const auto& p : smelter->smelter().window()) out.push_back(p->dataid);
        return out;
    }
    // Clicks the list cell that shows the piece, or places a piece of a
    // later window as its cell would.
    void pick(int dataid) {
        // The index in the window is also the cell number, 0 to 5, because clickCell counts the
        // list cells first. Both loops return right after the first match, since placing a piece
        // changes the list they walk.
        const auto shown = smelter->smelter().window();
        for (std::size_t i = 0; i < shown.size(); ++i)
            if (shown[i]->dataid == dataid) return smelter->clickCell(static_cast<int>(i));
        for (const auto& p : smelter->smelter().list())
            if (p->dataid == dataid) return smelter->updateSmelter(p, true);
        // The failure is recorded without ending the test, so later checks still run, with this
        // piece not placed.
        ADD_FAILURE() << "piece " << dataid << " is not in the list";
    }
    // Gives one entry for each smelter cell, with 0 for an empty one, so the position of a gap
    // stays visible: {1, 0, 4} is an empty middle cell.
    std::vector<int> smelterIds() {
        std::vector<int> out;
        for (const auto& c : smelter->smelter().cells()) out.push_back(c ? c->dataid : 0);
        return out;
    }
    // Keeps only smelts and player reloads, in sending order, so that other commands of the screen
    // do not disturb the comparisons.
    std::vector<std::string> smeltsSent() {
        std::vector<std::string> out;
        for (const auto& name : proxy->names())
            if (name == SmeltEquipmentCommand::WIRE || name == "LoadGame") out.push_back(name);
        return out;
    }
    Value lastSmeltParams() {
        // Searches from the newest command back. The test comes before the decrement, so the
        // unsigned index ends cleanly at 0, and also when nothing was sent; the result is then an
        // empty Value.
        for (std::size_t i = proxy->sent.size(); i-- > 0;)
            if (proxy->command(i)->name() == SmeltEquipmentCommand::WIRE)
                return proxy->command(i)->params()[0];
        return Value();
    }
    std::shared_ptr<SmeltEquipmentPopup> smelter;
};

TEST_F(SmeltScreen, RefusalsShowTheirMessageAndChangeNothing) {
    // 1-3: weapons of quality 1; 4: the same weapon at 2; 5: an armour at 1;
    // 6: the highest quality with a row; 7: a quality without one.
    addPiece(1, "811001");
    addPiece(2, "811001");
    addPiece(3, "811001");
    addPiece(4, "811001", "0", 2);
    addPiece(5, "812001");
    addPiece(6, "811001", "0", 4);
    addPiece(7, "811001", "0", 5);
    addPiece(8, "811001");
    openSmelter();
    struct Case {
        const char* what;
        // These pieces go in before the state is recorded, so the comparison covers only what the
        // refused piece would change.
        std::vector<int> before;  // placed first
        int piece;
        const char* message;
    } cases[] = {
        {"the highest quality, smelter empty", {}, 6, "SmeltEquipment_1"},
        {"a quality without a row", {}, 7, "SmeltEquipment_1"},
        {"same kind, another quality", {1}, 4, "SmeltEquipment_3"},
        {"same quality, another kind", {1}, 5, "SmeltEquipment_3"},
        {"a fourth piece", {1, 2, 3}, 8, "SmeltEquipment_2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (int id : c.before) pick(id);
        const auto cells = smelterIds();
        const auto shown = shownIds();
        pick(c.piece);
        EXPECT_EQ(smelter->lastMessage(), c.message);
        EXPECT_EQ(smelterIds(), cells);
        EXPECT_EQ(shownIds(), shown);
        // Empty the smelter for the next case.
        for (int i = 6; i < 9; ++i) smelter->clickCell(i);
        // The three clicks on cells 6 to 8 also hit empty cells when fewer than three pieces were
        // placed, and those clicks must do nothing.
        EXPECT_TRUE(smelter->smelter().empty());
    }
}

TEST_F(SmeltScreen, TakingOutTheMiddlePieceKeepsTheOuterCellsAndTheButtonWaitsForThree) {
    for (int id = 1; id <= 4; ++id) addPiece(id, "811001", id == 4 ? "910101" : "0");
    openSmelter();
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3, 4})) << "a worn piece is a candidate";
    EXPECT_TRUE(smelter->infoShown());
    EXPECT_FALSE(smelter->costPanel()->visible());
    pick(1);
    EXPECT_TRUE(smelter->costPanel()->visible());
    EXPECT_FALSE(smelter->infoShown());
    // Cell 9 shows the result to expect: pieces of quality 1 give the picture for quality 2. One
    // placed piece is enough for it.
    EXPECT_EQ(smelter->cellPicture(9), "/assets/equipment/811001_2.png") << "the preview";
    // The first chance and cost are those of a plain smelt, 50% for 200 coins; the second pair
    // belongs to the points option, 90% for 5 points.
    EXPECT_EQ(smelter->text("t1"), "Chance 50%");
    EXPECT_EQ(smelter->text("t3"), "200");
    EXPECT_EQ(smelter->text("t4"), "Chance 90%");
    EXPECT_EQ(smelter->text("t6"), "5");
    pick(2);
    EXPECT_FALSE(smelter->smeltEnabled());
    pick(4);
    EXPECT_TRUE(smelter->smeltEnabled());
    EXPECT_EQ(smelterIds(), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(shownIds(), (std::vector<int>{3}));
    // Cells 6, 7 and 8 are the smelter's left, middle and right. Taking out the middle one must
    // not move piece 4 to the left.
    smelter->clickCell(7);
    EXPECT_EQ(smelterIds(), (std::vector<int>{1, 0, 4}));
    EXPECT_FALSE(smelter->smeltEnabled());
    // Piece 2 returns to its old place in front of 3 and is not appended at the end.
    EXPECT_EQ(shownIds(), (std::vector<int>{2, 3}));
    pick(3);
    EXPECT_EQ(smelterIds(), (std::vector<int>{1, 3, 4}));
    EXPECT_TRUE(smelter->smeltEnabled());
    // The cells read 1, 3, 4 from left to right, but the ids follow the order of placing: 3 filled
    // the gap last and so comes last.
    EXPECT_EQ(smelter->smelter().placedIds(), (std::vector<std::int32_t>{1, 4, 3}));
    // Emptying the smelter hides the costs and clears the preview.
    for (int i = 6; i < 9; ++i) smelter->clickCell(i);
    EXPECT_FALSE(smelter->costPanel()->visible());
    EXPECT_TRUE(smelter->infoShown());
    EXPECT_EQ(smelter->cellPicture(9), "");
}

TEST_F(SmeltScreen, ANewFirstPieceTurnsThePointsOptionOff) {
    addPiece(1, "811001");
    addPiece(2, "811001");
    openSmelter();
    pick(1);
    smelter->togglePoints();
    EXPECT_EQ(smelter->points(), 1);
    // The smelter has to be empty first, so that piece 2 counts as a new first piece and not as a
    // second one.
    smelter->clickCell(6);
    pick(2);
    EXPECT_EQ(smelter->points(), 0);
}

TEST_F(SmeltScreen, SevenCandidatesPageAsTwoOverlappingWindows) {
    for (int id = 1; id <= 7; ++id) addPiece(id, "811001");
    openSmelter();
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    EXPECT_FALSE(smelter->pageButtonEnabled(1));
    EXPECT_FALSE(smelter->pageButtonEnabled(2));
    EXPECT_TRUE(smelter->pageButtonEnabled(3));
    EXPECT_TRUE(smelter->pageButtonEnabled(4));
    // The end window starts at 7 - 6 = 1 so that it is full, which is why it shares five pieces
    // with the first window.
    smelter->pageEnd();
    EXPECT_EQ(shownIds(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
    EXPECT_TRUE(smelter->pageButtonEnabled(1));
    EXPECT_FALSE(smelter->pageButtonEnabled(4));
    // lastPage is the step back, not the jump to the end. Six back from start 1 would be below
    // zero, so it stops at 0.
    smelter->lastPage();
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // A step forward moves by a full six, from 0 to 6, and is not pulled back to fill the window.
    // It therefore shows the seventh piece alone, unlike pageEnd.
    smelter->nextPage();
    EXPECT_EQ(shownIds(), (std::vector<int>{7}));
    smelter->pageStart();
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
    // The page buttons answer the pointer.
    click(centre(*smelter->art()->getChild<Clip>("b4")));
    EXPECT_EQ(shownIds(), (std::vector<int>{2, 3, 4, 5, 6, 7}));
}

TEST_F(SmeltScreen, OneSmeltIsSentPerReplyAndTheReplyIsApplied) {
    // The level equals the id here, so the four pieces can be told apart by more than their
    // dataid.
    for (int id = 1; id <= 4; ++id) addPiece(id, "811001", "0", 1, id);
    openSmelter();
    // Placed out of numeric order on purpose: the request below must list the ids as placed, with
    // 3 first and 2 last.
    pick(3);
    pick(1);
    pick(2);
    smelter->togglePoints();
    // Three attempts follow, two calls and one click on the button. Until the reply arrives, only
    // the first may be sent and paid for.
    smelter->smelt();
    smelter->smelt();
    click(centre(*smelter->costPanel()->getChild<Clip>("smelt")));
    EXPECT_EQ(smeltsSent(), std::vector<std::string>{"user/SmeltEquipment"}) << "F13";
    EXPECT_FALSE(smelter->smeltEnabled());
    // The price is taken when the request goes out, before any reply: 1000 - 200 coins and 50 - 5
    // points, once and not three times.
    EXPECT_EQ(player->coin, 800);
    EXPECT_EQ(player->points, 45);
    const Value params = lastSmeltParams();
    EXPECT_EQ(params["points"].toInt32(), 1);
    ASSERT_EQ(params["ids"].size(), 3u);
    EXPECT_EQ(params["ids"][0].toInt32(), 3);
    EXPECT_EQ(params["ids"][2].toInt32(), 2);
    // The reply names the piece that survives. Piece 1 takes the new quality, the other two placed
    // pieces, 2 and 3, are removed, and piece 4 was never part of it.
    proxy->replyLast(Value::object(
        {{"suc", 1},
         {"equipment", Value::object({{"dataid", 1}, {"quality", 2}, {"strengthen", 1}})}}));
    EXPECT_EQ(smelter->lastMessage(), "SmeltSuc");
    ASSERT_EQ(player->equipment().size(), 2u);
    EXPECT_EQ(player->getEquipmentByDataId(1)->quality, 2);
    EXPECT_EQ(player->getEquipmentByDataId(4)->quality, 1);
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 4})) << "the kept piece back in its place";
    EXPECT_TRUE(smelter->smelter().empty());
    EXPECT_TRUE(smelter->infoShown());
    EXPECT_EQ(quests, std::vector<std::string>{"ComposeEquipment||1|report"});
    // The kept piece's cell sparkles for one second, then hides its effect.
    const ClipPtr& cartoon = smelter->cartoon(0);
    ASSERT_NE(cartoon, nullptr);
    EXPECT_TRUE(cartoon->visible());
    EXPECT_FALSE(smelter->cartoon(1)->visible());
    // Half of the second should stand near frame 16 of 32. The bounds 10 and 22 leave room for the
    // frames that ran before.
    runtime.advance(500);
    stage.tick();
    EXPECT_GT(cartoon->currentFrame(), 10);
    EXPECT_LT(cartoon->currentFrame(), 22);
    frames(25);
    runtime.advance(100);
    stage.tick();
    EXPECT_FALSE(cartoon->visible());
    // The effect goes back to its first frame when it hides, so the next sparkle starts from the
    // beginning.
    EXPECT_EQ(cartoon->currentFrame(), 1);
}

TEST_F(SmeltScreen, AReplyNamingNoneOfTheThreeChangesNoneAndReloadsThePlayer) {
    for (int id = 1; id <= 3; ++id) addPiece(id, "811001");
    openSmelter();
    for (int id = 1; id <= 3; ++id) pick(id);
    smelter->smelt();
    // Piece 9 is not among the three sent, so the reply does not say which to keep. Nothing is
    // removed or changed, and a LoadGame fetches the player's state instead.
    proxy->replyLast(Value::object(
        {{"suc", 1},
         {"equipment", Value::object({{"dataid", 9}, {"quality", 2}, {"strengthen", 0}})}}));
    EXPECT_EQ(player->equipment().size(), 3u) << "F14";
    for (int id = 1; id <= 3; ++id) EXPECT_EQ(player->getEquipmentByDataId(id)->quality, 1);
    EXPECT_EQ(smeltsSent(), (std::vector<std::string>{"user/SmeltEquipment", "LoadGame"}));
}

TEST_F(SmeltScreen, AReplyAfterTheScreenClosedStillReachesThePlayerAndTheQuests) {
    for (int id = 1; id <= 3; ++id) addPiece(id, "811001");
    openSmelter();
    for (int id = 1; id <= 3; ++id) pick(id);
    smelter->smelt();
    smelter->dispose();
    // Giving up the last test pointer as well makes sure that the reply finds no help from this
    // screen; TearDown then skips its dispose.
    smelter.reset();
    PopupManager::instance().closeAll();
    // suc 0 is a failed smelt. It still uses up two of the three pieces and leaves the named one
    // at quality 1, and it counts for the quest like a success.
    proxy->replyLast(Value::object(
        {{"suc", 0},
         {"equipment", Value::object({{"dataid", 2}, {"quality", 1}, {"strengthen", 0}})}}));
    ASSERT_EQ(player->equipment().size(), 1u) << "F15";
    EXPECT_EQ(player->equipment().front()->dataid, 2);
    EXPECT_EQ(quests, std::vector<std::string>{"ComposeEquipment||1|report"});
}

// The result movies as a loader that finishes them when told and then
// knows their classes (a clip of the 32-frame sparkle stands for each).
struct MovieLoader : ArtPictures {
    // Nothing is loaded here. The result movies are kept for finish, and other items are dropped
    // without an answer.
    void load(const LoadItemPtr& item) override {
        if (item->url().find("/effect/") != std::string::npos) movies.push_back(item);
    }
    // Hands data to each kept item, which completes it, and from then on lets the class lookup
    // answer.
    void finish() {
        for (const auto& m : movies) m->setData(LoadData::ofText(""));
        loaded = true;
    }
    ClassDefinition getClassDefinition(const std::string& name) const override {
        // Before finish, and for names other than the two movies, the definition is empty, which
        // tells the caller that no such class is loaded.
        if (!loaded || (name != SmeltEquipmentPopup::SUCCESS_MOVIE &&
                        name != SmeltEquipmentPopup::FAILURE_MOVIE))
            return {};
        // Returns a factory, so each use gets a clip of its own.
        return [] { return SymbolRegistry::global().createClip(SmeltEquipmentPopup::CARTOON_ART); };
    }
    std::vector<LoadItemPtr> movies;
    bool loaded = false;
};

TEST_F(SmeltScreen, TheResultWaitsForItsMovieOnlyOnceTheMoviesHaveLoaded) {
    MovieLoader loader;
    // The service must be set before the screen opens, because the popup asks for both movies
    // while opening.
    SmeltEquipmentPopup::setLoadService(&loader);
    for (int id = 1; id <= 6; ++id) addPiece(id, "811001");
    openSmelter();
    ASSERT_EQ(loader.movies.size(), 2u);
    EXPECT_NE(loader.movies[0]->url().find("ComposeSuccessEffect.anim"), std::string::npos);
    auto reply = [&](int kept) {
        proxy->replyLast(Value::object(
            {{"suc", 1},
             {"equipment", Value::object({{"dataid", kept}, {"quality", 2}, {"strengthen", 0}})}}));
    };
    for (int id = 1; id <= 3; ++id) pick(id);
    smelter->smelt();
    reply(1);
    EXPECT_FALSE(smelter->animaitonLoaded());
    EXPECT_EQ(smelter->resultMovie(), nullptr) << "not loaded yet: the result shows at once";
    EXPECT_TRUE(smelter->smelter().empty());

    loader.finish();
    EXPECT_TRUE(smelter->animaitonLoaded());
    // Piece 1 has quality 2 after the first smelt and would be refused beside these, so the second
    // round uses the three untouched pieces.
    for (int id = 4; id <= 6; ++id) pick(id);
    smelter->smelt();
    reply(4);
    ASSERT_NE(smelter->resultMovie(), nullptr);
    // The player is updated at the reply, but the screen keeps its three pieces until the movie
    // ends. Of six pieces, two smelts have removed two each, so the player has two left.
    EXPECT_TRUE(smelter->smelter().full()) << "the cells wait for the movie's last frame";
    EXPECT_EQ(player->equipment().size(), 2u) << "while the player holds the result already";
    // 40 frames are more than the 32 of the clip, so the movie has ended and the list has been
    // refreshed.
    frames(40);
    EXPECT_EQ(smelter->resultMovie(), nullptr);
    EXPECT_TRUE(smelter->smelter().empty());
    EXPECT_EQ(shownIds(), (std::vector<int>{1, 4}));
}

TEST_F(SmeltScreen, AShortfallSendsNothingAndDeductsNothing) {
    for (int id = 1; id <= 3; ++id) addPiece(id, "811001");
    // One coin below the price of 200, so the check fails at its boundary.
    player->coin = 199;
    openSmelter();
    for (int id = 1; id <= 3; ++id) pick(id);
    smelter->smelt();
    EXPECT_TRUE(smeltsSent().empty());
    EXPECT_EQ(player->coin, 199);
    // No request is under way after a shortfall, so the button must stay usable.
    EXPECT_TRUE(smelter->smeltEnabled());
}

TEST_F(SmeltScreen, PictureOfTheSmelterWithThreePieces) {
    // Piece 5 is of another kind, so the picture has both a fourth equal piece and a different one
    // left in the list.
    for (int id = 1; id <= 5; ++id) addPiece(id, id <= 4 ? "811001" : "812001");
    openSmelter();
    for (int id = 1; id <= 3; ++id) pick(id);
    frames(2);
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "smelt/three_pieces", o));
}

}  // namespace
}  // namespace dvk::test
