// Choosing where to invade a friend's island with the pointer: where the
// area sits, what it lights, who fights, what a click on an area nobody
// fights for does, and what a won invasion pays.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "AreaTestFixture.h"
#include "game/model/player/PlayerPet.h"
#include "game/control/area/InvadeController.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/MapObjectViewLinks.h"
#include "iso/IsoInvadeCover.h"
#include "runtime/Log.h"

namespace dvk {
namespace {

// Reports the state in which the controller applies a won invasion; the last test puts it in place
// and takes it away again.
struct InvadingMap : IHomeMapService {
    std::string areaState() const override { return "INVADE"; }
};

// Draws nothing. Its address is what counts: the fixture files the text of a label under it.
struct FakeLabel : IBuildingOverlay {
    iso::IsoDisplayObjectPtr display() override { return nullptr; }
    void setAlpha(double) override {}
    void dispose() override {}
};

// The text of a shown label; empty when none shows.
template <class Overlay>
std::string label(const Overlay& overlay, const std::map<const void*, std::string>& texts) {
    // Three answers are possible: an empty string when there is no label, the text when one of the
    // fixture's hooks made it, and a question mark when it came from elsewhere. The last keeps an
    // unknown label from passing as none.
    if (!overlay) return {};
    auto it = texts.find(overlay.get());
    return it == texts.end() ? std::string("?") : it->second;
}

// A friend's island with every tile opened; the friend's level decides how
// many pets it may unlock (none at level 1, three at level 4).
class InvadeChoosing : public test::AreaTest {
public:
    // The order matters: the sample data is changed before the manager reads it, the players and
    // land come next, and the controller is entered last with its ports already set.
    void SetUp() override {
        AreaTest::SetUp();
        // A coin and an ore reward to take, which the sample data lacks.
        pugi::xml_document doc;
        ASSERT_TRUE(
            doc.load_file((std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").c_str()));
        // Rewards are written as item:count pairs parted by commas. The change is made to the
        // document in memory, not to the file on disk.
        doc.select_node("//Garbage[@id='250001']").node().attribute("invade_reward") = "100001:30";
        // Two rewards are listed, but the tests see just the four ore for this friend: the label
        // names them, and the nine coins are missing from the payout.
        doc.select_node("//Garbage[@id='250002']").node().attribute("invade_reward") =
            "100010:4,100001:9";
        doc.select_node("//Building[@id='210001']").node().attribute("invade_reward") = "100003:12";
        // Nothing unlocks below level 2, so a friend of level 1 has no pet to send.
        doc.select_node("//Product[@id='330101']").node().attribute("unlock_level") = "2";
        GameObjectManager::getInstance().init(doc);
        AppConfig::text.setValue("coin", "Coins");
        AppConfig::text.setValue("topaz", "Topaz");
        AppConfig::text.setValue("essence", "Essence");
        AppConfig::text.setValue("defender", "defender");
        AppConfig::text.setValue(invade::NO_ENEMY_TEXT_KEY, "Nobody to fight here.");
        makePlayer();
        // At level 1 the friend has no pet to send, so enemies come from the defenders a test
        // places. Tests that need pets call this again with level 4.
        friendPlayer(1);
        openLand(0, 23);
        // Objects and buildings get their labels through separate hooks; both are replaced and
        // write to the same table.
        MapObjectViewLinks::getInstance().makeTextTip =
            [this](iso::IsoMapEntity&, const std::string& text, std::uint32_t, std::uint32_t) {
                auto tip = std::make_shared<FakeLabel>();
                labels[tip.get()] = text;
                return tip;
            };
        BuildingViewLinks::getInstance().makeTextTip =
            [this](GameIsoPlayerBuilding&, const std::string& text, std::uint32_t, std::uint32_t) {
                auto tip = std::make_shared<FakeLabel>();
                labels[tip.get()] = text;
                return tip;
            };
        // The controller is one shared instance that outlives a single test, so its ports are set
        // afresh here and TearDown has to end it.
        chooser = InvadeController::instance(*iso, display);
        InvadePorts p;
        p.enterBattle = [this](const BattleWorldOption& o) { battles.push_back(o); };
        // Fixes the draw at 1, so a pair of pets starts with the second one.
        p.randomBelow = [](int) { return 1; };
        chooser->setPorts(std::move(p));
        chooser->enter(nullptr);
    }
    // The controller ends while the friend and the map are still there; after that the shared
    // state, the friend and the pending loot, is cleared so the next test does not inherit it.
    void TearDown() override {
        chooser->end();
        GameObjectManager::getInstance().neighborPlayer.reset();
        GameUtils::cancelPendingLoot();
        AreaTest::TearDown();
    }
    // Replaces the current friend. The manager holds the only lasting pointer, so the returned
    // reference is good until the next call or the end of the test.
    Player& friendPlayer(int level) {
        auto f = std::make_shared<Player>();
        f->gameuid = "42";
        f->setLevel(level);
        f->population = 20;
        // Decides which ore the friend's island pays; the label "4 Topaz" rests on it.
        f->selfore = "topaz";
        GameObjectManager::getInstance().neighborPlayer = f;
        return *f;
    }
    // The data id is made from the column alone, so two pieces in one column would share it; the
    // tests use different columns.
    std::shared_ptr<GameIsoPlayerGarbage> garbage(const std::string& itemid, int x, int y) {
        auto r = std::make_shared<PlayerGarbage>();
        r->setItemid(itemid);
        r->setDataid(600 + x);
        r->setGridX(x);
        r->setGridY(y);
        auto v = std::make_shared<GameIsoPlayerGarbage>(r);
        map().addObject(v);
        return v;
    }
    // Both events fall on the same tile without travel, which makes them a click.
    void clickAt(int gx, int gy) {
        press(gx, gy);
        release(gx, gy);
    }

    std::shared_ptr<InvadeController> chooser;
    std::vector<BattleWorldOption> battles;
    // Entries are not removed when a label goes. If a new label gets an old address, its text
    // overwrites the old entry.
    std::map<const void*, std::string> labels;
};

// The area is five tiles wide and centred on the pointer. At (1, 1) it would start at -1 and is
// held at 0; at (23, 23) it would start at 21 and is held at 19. The battle must use the held
// corner, not the clicked tile.
TEST_F(InvadeChoosing, TheAreaIsPulledOntoTheMapAtItsCornersAndAClickInvadesFromThere) {
    struct Case {
        GridPoint pointer;
        invade::Corner corner;
    };
    for (Case c : {Case{{1, 1}, {0, 0}}, Case{{23, 23}, {19, 19}}}) {
        SCOPED_TRACE(testing::Message() << c.pointer.x << "," << c.pointer.y);
        battles.clear();
        // Placed in the middle tile of the area, (2, 2) and then (21, 21), so the area has someone
        // to fight for it.
        auto guard = pet("1", c.corner.x + 2, c.corner.y + 2);
        moveTo(c.pointer.x, c.pointer.y);
        // Checked first because the next line reads through the optional.
        ASSERT_TRUE(chooser->corner());
        EXPECT_EQ(*chooser->corner(), c.corner);
        EXPECT_TRUE(chooser->isOkToInvade());
        // Status 1 is the allowed look of the cover; the test with closed land below expects 0.
        EXPECT_EQ(chooser->areaCover()->status(), 1);
        EXPECT_DOUBLE_EQ(chooser->areaCover()->x(), c.corner.x * 32);
        EXPECT_TRUE(iso->invadeCoverScene()->contains(chooser->areaCover().get()));
        clickAt(c.pointer.x, c.pointer.y);
        EXPECT_EQ(chooser->invadedPoint(), c.corner);
        ASSERT_EQ(battles.size(), 1u);
        EXPECT_EQ(battles[0].invade_iso_x, c.corner.x);
        EXPECT_EQ(battles[0].invade_iso_y, c.corner.y);
        EXPECT_EQ(battles[0].fgameuid, "42");
        EXPECT_EQ(battles[0].battletype, BattleWorldOption::INVADEFRIEND);
        // No battle map: entering the battle takes no energy.
        EXPECT_TRUE(battles[0].mapid.empty());
        // The friend is of level 1 and adds no pet, which leaves the guard alone.
        ASSERT_EQ(battles[0].enemyBattles.size(), 1u);
        EXPECT_EQ(battles[0].enemyBattles[0]->itemid(), "1");
        EXPECT_EQ(battles[0].enemy_battle_pet_Type, 1);
        map().removeMapObject(guard.get());
        // The battle would follow; the next case is a new entry.
        chooser->end();
        chooser->enter(nullptr);
    }
}

// The area runs from (10, 10) to (14, 14) and holds four objects. A pet that defends many of its
// tiles must still be listed once.
TEST_F(InvadeChoosing, LootIsLabelledDefendersAreLitOnceAndLeavingClearsEverything) {
    auto stone = garbage("250001", 11, 11);
    auto stump = garbage("250002", 13, 13);
    auto guard = pet("910101", 12, 12);  // its ring covers the whole area
    auto house = ownedBuilding("210001", 501, 10, 13);
    moveTo(12, 12);
    ASSERT_EQ(*chooser->corner(), (invade::Corner{10, 10}));
    ASSERT_TRUE(chooser->isOkToInvade());
    EXPECT_EQ(label(stone->defendedTip(), labels), "30 Coins");
    EXPECT_EQ(label(stump->defendedTip(), labels), "4 Topaz");  // the friend's ore
    EXPECT_EQ(label(house->textTip(), labels), "12 Essence");
    EXPECT_EQ(chooser->defenders().size(), 1u);  // one pet, many tiles
    EXPECT_EQ(label(guard->defenderLabel(), labels), "defender");
    // The stone, the stump, the guard and the house: loot and defenders share one list.
    EXPECT_EQ(chooser->invadedIsoMapObjects().size(), 4u);

    // Within the same tile nothing is scanned again.
    const Point p = at(12, 12);
    // A few pixels inside the tile leave the corner unchanged, so the list must neither grow nor
    // be lost.
    display.injectMouseMove(p.x + 3, p.y + 1);
    EXPECT_EQ(chooser->invadedIsoMapObjects().size(), 4u);

    // Ending takes back what the move put up: the labels, the area cover and the list. A label
    // left behind would stay on the island after the choice is over.
    chooser->end();
    EXPECT_FALSE(stone->defendedTip());
    EXPECT_FALSE(guard->defenderLabel());
    EXPECT_FALSE(house->textTip());
    EXPECT_FALSE(iso->invadeCoverScene()->contains(chooser->areaCover().get()));
    EXPECT_TRUE(chooser->invadedIsoMapObjects().empty());
    // The one instance can be entered again.
    chooser->enter(nullptr);
    moveTo(12, 12);
    EXPECT_TRUE(iso->invadeCoverScene()->contains(chooser->areaCover().get()));
    EXPECT_EQ(chooser->invadedIsoMapObjects().size(), 4u);
    // Asking again answers the instance already in use, which is why entering it a second time has
    // to work from a clean start.
    EXPECT_EQ(InvadeController::instance(*iso, display), chooser);
}

// One closed tile is enough to forbid the area, and loot on its opened part then stays unlabelled.
TEST_F(InvadeChoosing, AnAreaReachingPastTheOpenedLandIsNotAllowedAndLightsNothing) {
    // Narrows the land the set-up opened to the tiles 8 to 15.
    openLand(8, 15);
    auto stone = garbage("250001", 14, 14);
    // The five tiles from 14 reach 18, three past the last opened one.
    moveTo(16, 16);  // corner (14, 14): tiles from 16 on are not opened
    EXPECT_FALSE(chooser->isOkToInvade());
    EXPECT_EQ(chooser->areaCover()->status(), 0);
    EXPECT_FALSE(stone->defendedTip());
    clickAt(16, 16);
    EXPECT_TRUE(battles.empty());
    // A forbidden area is refused silently; the box is kept for an allowed area without enemies.
    EXPECT_TRUE(log.empty());  // no message box
    EXPECT_TRUE(chooser->tracking());
}

// The friend could send three pets here, but six defenders already fill the five places.
TEST_F(InvadeChoosing, SixDefendersLeaveTheFriendsOtherPetsHome) {
    friendPlayer(4);
    ASSERT_EQ(GameObjectManager::getInstance()
                  .getPlayerUnLockPet(*GameObjectManager::getInstance().neighborPlayer)
                  .size(),
              3u);
    std::vector<std::shared_ptr<GameIsoPlayerPet>> guards;
    for (GridPoint g : {GridPoint{10, 10}, {12, 10}, {14, 10}, {10, 13}, {12, 13}, {14, 13}})
        guards.push_back(pet("1", g.x, g.y));
    moveTo(12, 12);
    // A copy taken before the click, so the order of the enemies can be compared with the order in
    // which the defenders were found.
    const auto defenders = chooser->defenders();
    ASSERT_EQ(defenders.size(), 6u);
    clickAt(12, 12);
    ASSERT_EQ(battles.size(), 1u);
    const auto& enemies = battles[0].enemyBattles;
    ASSERT_EQ(enemies.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        // The six share the item id "1", so the row id is what proves which pet was taken and in
        // which order.
        auto* view = dynamic_cast<GameIsoPlayerPet*>(defenders[i].get());
        ASSERT_TRUE(view);
        EXPECT_EQ(enemies[i]->itemid(), "1");
        EXPECT_EQ(enemies[i]->rowid(), view->modelPtr()->rowid());
    }
}

// With the draw fixed at 1, the pair is the second and third of the three pets, and the first
// stays home.
TEST_F(InvadeChoosing, NoDefendersAgainstAFriendWithThreeUnlockablePetsSendsTwoOfThem) {
    friendPlayer(4);
    const auto unlockable = GameObjectManager::getInstance().getPlayerUnLockPet(
        *GameObjectManager::getInstance().neighborPlayer);
    ASSERT_EQ(unlockable.size(), 3u);
    moveTo(4, 4);
    clickAt(4, 4);
    ASSERT_EQ(battles.size(), 1u);
    const auto& enemies = battles[0].enemyBattles;
    ASSERT_EQ(enemies.size(), 2u);  // the pair from the drawn position 1
    EXPECT_EQ(enemies[0]->itemid(), unlockable[1]->id);
    EXPECT_EQ(enemies[1]->itemid(), unlockable[2]->id);
}

// The area itself is allowed; what stops the battle is the empty enemy list. The player gets a
// box, the log gets a line, and the choice goes on.
TEST_F(InvadeChoosing, AnAllowedAreaNobodyFightsForIsRefusedWithAMessageBox) {
    ASSERT_TRUE(GameObjectManager::getInstance()
                    .getPlayerUnLockPet(*GameObjectManager::getInstance().neighborPlayer)
                    .empty());
    moveTo(4, 4);  // nobody defends it, and the friend has no pet to send
    ASSERT_TRUE(chooser->isOkToInvade());
    // Has to exist before the click, or the logged line would be missed.
    log::Capture capture;
    clickAt(4, 4);
    EXPECT_TRUE(battles.empty());
    EXPECT_EQ(log, std::vector<std::string>{"confirm:Nobody to fight here."});
    EXPECT_TRUE(capture.contains("no enemy")) << capture.text();
    EXPECT_TRUE(chooser->tracking());
    moveTo(20, 20);
    // The area follows the pointer again after the refusal: 20 less 2 is 18, under the limit of
    // 19.
    EXPECT_EQ(*chooser->corner(), (invade::Corner{18, 18}));
}

// The port is asked at the time of the click, so changing the captured flag is enough to let the
// second click through without another pointer move.
TEST_F(InvadeChoosing, AClickIsIgnoredOverTheHudOrTheNeighbourCard) {
    bool blocked = true;
    chooser->ports().clickBlocked = [&] { return blocked; };
    auto guard = pet("1", 12, 12);
    moveTo(12, 12);
    clickAt(12, 12);
    EXPECT_TRUE(battles.empty());
    EXPECT_TRUE(chooser->tracking());
    blocked = false;
    clickAt(12, 12);
    EXPECT_EQ(battles.size(), 1u);
}

// Winning marks the three taken objects, but only the stone and the stump pay. The list is handed
// over explicitly, as it stood at the click.
TEST_F(InvadeChoosing, AWonInvasionMarksTheAreaAndPaysItsLoot) {
    InvadingMap invading;
    // The context keeps a plain pointer to this local object; it is set back to null further down,
    // before the object goes.
    context.setMap(&invading);
    Player& me = *GameObjectManager::getInstance().activePlayer();
    const std::int32_t topaz = me.topaz();
    auto stone = garbage("250001", 11, 11);
    auto stump = garbage("250002", 13, 13);
    auto guard = pet("1", 12, 12);
    moveTo(12, 12);
    clickAt(12, 12);
    const auto taken = chooser->invadedIsoMapObjects();
    ASSERT_EQ(taken.size(), 3u);
    // Drops loot that may still be pending, so the two counted below belong to this payout.
    GameUtils::cancelPendingLoot();
    chooser->InvadeOver(taken, me);
    EXPECT_EQ(stone->invadingUser(), "7");
    EXPECT_EQ(stump->invadingUser(), "7");
    EXPECT_EQ(guard->invadingUser(), "7");
    // 1000 and the stone's 30. The nine coins also listed for the stump would make it 1039.
    EXPECT_EQ(me.coin, 1030);          // the stone's 30 coins
    EXPECT_EQ(me.topaz(), topaz + 4);  // the stump's ore is the friend's
    EXPECT_EQ(GameUtils::lootsNum, 2);
    // One quest report per kind of loot, with its item and amount.
    EXPECT_EQ(quests, (std::vector<std::string>{"InvadeHarvest|100001|30|report",
                                                "InvadeHarvest|100010|4|report"}));

    // Outside the invasion state nothing is applied.
    context.setMap(nullptr);
    auto more = garbage("250001", 3, 3);
    log::Capture capture;
    chooser->InvadeOver({more}, me);
    EXPECT_TRUE(more->invadingUser().empty());
    EXPECT_EQ(me.coin, 1030);
    EXPECT_TRUE(capture.contains("outside the invasion choice")) << capture.text();
}

}  // namespace
}  // namespace dvk
