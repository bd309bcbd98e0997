// The fighter roster: which entries it builds on which cells and sides, at
// which level and health, and the one ready signal after both sides.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "RosterFakes.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/battle/BattleWorldMap.h"

namespace dvk {
namespace {

using namespace test;

// The roster builds into a fake scene, and a listener counts its ready signals. Counting instead
// of setting a flag lets the tests catch a signal that comes twice as well as one that never
// comes.
class BattleWorldMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        player = loadBattleDatabase();
        // The scene is connected before any build, since this is where the roster puts its
        // fighters and where the tests look for them.
        roster.setScene(&scene);
        readyHandle = roster.listen(BattleWorldMap::READY, [this](Event&) { ++readies; });
    }

    // The level defaults to 0 for the tests that look just at cells and signals.
    static std::shared_ptr<PlayerPet> bare(const std::string& kind, int level = 0) {
        auto p = std::make_shared<PlayerPet>();
        p->setItemid(kind);
        p->setLevel(level);
        return p;
    }
    // Cells and sides of the built fighters, in building order.
    std::vector<std::pair<std::string, int>> built() const {
        // The result keeps the order of the scene's list, so comparing it checks the building
        // order as well: the player's side first, then the enemy's, by rising cell.
        std::vector<std::pair<std::string, int>> out;
        for (const auto& f : scene.fighters)
            out.push_back({f->model->character_type, f->model->ceilIndex});
        return out;
    }

    std::shared_ptr<Player> player;
    BattleWorldMap roster;
    FakeRosterScene scene;
    ListenerHandle readyHandle;
    int readies = 0;
};

// The signal comes once per build whatever the armies hold. Even nine empty entries must give it,
// or a battle without fighters would wait forever.
TEST_F(BattleWorldMapTest, EachSideIsBuiltOnItsCellsAndReadyComesOnceAfterBoth) {
    struct Case {
        const char* what;
        std::vector<int> playerCells;
        std::vector<int> enemyCells;
        std::size_t listSize;
        std::vector<std::pair<std::string, int>> expected;
    };
    // The grid has cells 0 to 8. In the last case the pet at index 9 has no cell to stand on and
    // is passed over, so of the entries 1 and 9 just cell 1 is built.
    for (const Case& c : {
             Case{"nine empty entries", {}, {}, 9, {}},
             Case{"cells 2 and 7", {2, 7}, {}, 9, {{"player", 2}, {"player", 7}}},
             Case{"both sides", {0}, {4, 8}, 9, {{"player", 0}, {"enemy", 4}, {"enemy", 8}}},
             Case{"an empty player side", {}, {4}, 9, {{"enemy", 4}}},
             Case{"a tenth entry", {1, 9}, {}, 10, {{"player", 1}}},
         }) {
        // The roster and the scene serve all the cases, so the fighters and the signal count are
        // cleared before each build.
        scene.fighters.clear();
        readies = 0;
        BattleWorldOption battle;
        battle.battletype = BattleWorldOption::TUTORIAL_BATTLE1;
        battle.playerBattles.resize(c.listSize);
        battle.enemyBattles.resize(9);
        for (int cell : c.playerCells) battle.playerBattles[cell] = bare("9333");
        for (int cell : c.enemyCells) battle.enemyBattles[cell] = bare("9811011");
        roster.build(battle);
        EXPECT_EQ(built(), c.expected) << c.what;
        EXPECT_EQ(readies, 1) << c.what;
        // Both counters return to 0 once the signal is out, which leaves the roster ready for the
        // next build.
        EXPECT_EQ(roster.readyCount(), 0) << c.what;
        EXPECT_EQ(roster.neededCount(), 0) << c.what;
        EXPECT_TRUE(battle.playerBattles.empty()) << c.what << ": the lists are used up";
        EXPECT_TRUE(battle.enemyBattles.empty()) << c.what;
    }
}

// An entry that yields no fighter must not raise the needed count, because nobody would ever
// report ready for it. The third pet keeps cell 2: skipped entries do not move the later ones up.
TEST_F(BattleWorldMapTest, EntriesItCannotBuildAreNotCounted) {
    BattleWorldOption battle;
    battle.battletype = BattleWorldOption::TUTORIAL_BATTLE2;
    battle.playerBattles = {bare("4242"), bare("9000"), bare("9333")};  // no record, maximum 0
    roster.build(battle);
    EXPECT_EQ(built(), (std::vector<std::pair<std::string, int>>{{"player", 2}}));
    EXPECT_EQ(readies, 1);
}

TEST_F(BattleWorldMapTest, TheSignalWaitsForTheLastFighterSetUpLater) {
    // The fake fighters now hold back their ready report until the test calls ready() on them,
    // which makes the waiting state visible.
    scene.readyAtOnce = false;
    BattleWorldOption battle;
    battle.battletype = BattleWorldOption::TUTORIAL_BATTLE3;
    // This list has eight entries and not nine, with null for the empty cells. The roster has to
    // accept a short list.
    battle.playerBattles = {nullptr, nullptr, bare("9333"), nullptr,
                            nullptr, nullptr, nullptr,      bare("9333")};
    roster.build(battle);
    ASSERT_EQ(scene.fighters.size(), 2u);
    EXPECT_EQ(roster.neededCount(), 2);
    EXPECT_EQ(readies, 0);
    // The fighters report in the reverse of their building order, so the signal depends on how
    // many have reported and not on which one is last.
    scene.fighters[1]->ready();
    EXPECT_EQ(readies, 0);
    scene.fighters[1]->ready();  // heard once
    // Two reports from the same fighter count as one. If they counted as two, the needed 2 would
    // be reached and the battle would start with the other fighter not set up.
    EXPECT_EQ(roster.readyCount(), 1);
    scene.fighters[0]->ready();
    EXPECT_EQ(readies, 1);
    EXPECT_EQ(roster.neededCount(), 0);
}

TEST_F(BattleWorldMapTest, PveFightersTakeTheirMaximumAndThePlayersOwnLevel) {
    auto own = ownPet(*player, "9811011", 100000);
    std::int32_t ownLevel = GameObjectManager::getInstance().getPlayerPetInfo("9811011")->level;
    // The level has to be above 1 for the comparisons below to prove anything, since at level 1 an
    // own level and a default could look the same.
    ASSERT_GT(ownLevel, 1);
    BattleWorldOption battle = *battleoptions::pve("1010101", false);
    battle.playerBattles.resize(9);
    battle.playerBattles[4] = own;
    roster.build(battle);
    ASSERT_EQ(scene.fighters.size(), 2u);
    const BattleObject& mine = *scene.fighters[0]->model;
    const BattleObject& enemy = *scene.fighters[1]->model;
    EXPECT_EQ(mine.playerPet(), own);
    EXPECT_EQ(mine.petlevel, ownLevel);
    EXPECT_EQ(enemy.petlevel, ownLevel) << "an enemy takes the level of the player's own pet";
    // The enemy's maximum is the 450 that the map gives, the same as for an enemy at level 1,
    // although its petlevel is now the player's.
    EXPECT_DOUBLE_EQ(enemy.health(), 450);
    EXPECT_DOUBLE_EQ(enemy._petHealth, 450);
    // A fighter enters at full health. The player's maximum passes the base of 300 because his
    // level adds to it.
    EXPECT_DOUBLE_EQ(mine.health(), mine._petHealth);
    EXPECT_GT(mine._petHealth, 300);
}

// In an arena battle the index in the list is a cell, and the entry is built just when the side's
// formation has that cell. The two sides have different formations, so each list must be checked
// against its own.
TEST_F(BattleWorldMapTest, ArenaEntriesStandOnlyOnTheirFormationsCells) {
    ownPet(*player, "9333");
    BattleWorldOption battle;
    battle.battletype = BattleWorldOption::PVP;
    battle.playerZhengxing = battleoptions::formation("1");  // cells 0, 4, 8
    battle.zhengxing = battleoptions::formation("2");        // cells 1, 3, 4, 5, 7
    battle.playerBattles =
        battleoptions::petsOfKinds({Value("9333"), Value(0), Value("9333"), Value(0),
                                    Value("9811011"), Value(0), Value(0), Value(0), Value("9333")});
    // Index 0 holds a valid pet, but formation 2 has no cell 0. Cells 1 and 4 are in the formation
    // and filled; cell 3 is in it but its entry is 0, so nobody stands there.
    battle.enemyBattles = BattleWorldMap::initPlayerPetFromPetObject(
        Value::array({Value::object({{"id", "9333"}, {"level", "3"}}),
                      Value::object({{"id", "9333"}, {"level", 3}}), Value::object(), Value(0),
                      Value::object({{"id", "9811011"}, {"level", "1"}})}));
    roster.build(battle);
    // Player: cell 2 unused, cell 4 a kind not owned. Enemy: cell 0 unused.
    EXPECT_EQ(built(), (std::vector<std::pair<std::string, int>>{
                           {"player", 0}, {"player", 8}, {"enemy", 1}, {"enemy", 4}}));
    EXPECT_EQ(readies, 1) << "arena entries on unused cells no longer stall the start";
    // Two player fighters come first in the scene, so index 2 is the first enemy, the one on cell
    // 1 with level 3.
    EXPECT_EQ(scene.fighters[2]->model->petlevel, 3);
    EXPECT_DOUBLE_EQ(scene.fighters[2]->model->health(), 382) << "the enemy's own level";
    EXPECT_EQ(battle.playerBattles.size(), 9u) << "arena entries are read, not used up";

    // The same record is built a second time, which works because the arena lists were not
    // emptied. Without the enemy's formation just the two player fighters remain, and the signal
    // still comes, raising the count to 2.
    battle.zhengxing.reset();
    scene.fighters.clear();
    roster.build(battle);
    EXPECT_EQ(built().size(), 2u) << "a side without formation builds nothing";
    EXPECT_EQ(readies, 2);
}

// With a library loader set, build() asks for the graphics and returns. The fighters are made when
// the load reports done.
TEST_F(BattleWorldMapTest, TheFightersWaitForTheirLibrariesAndADisposeDropsTheBuild) {
    FakeLibraries libraries;
    roster.setLibraries(&libraries);
    BattleWorldOption battle;
    battle.battletype = BattleWorldOption::TUTORIAL_BATTLE1;
    battle.playerBattles = {bare("9333"), bare("9333")};
    battle.enemyBattles = {bare("9811011")};
    roster.build(battle);
    EXPECT_EQ(libraries.batches, 1);
    // Three fighters need two kinds, so a kind shared by two pets is requested once, in the order
    // of first use.
    EXPECT_EQ(libraries.kinds, (std::vector<std::string>{"9333", "9811011"}));
    EXPECT_TRUE(scene.fighters.empty());
    libraries.done();
    EXPECT_EQ(scene.fighters.size(), 3u);
    EXPECT_EQ(readies, 1);

    BattleWorldOption next;
    next.battletype = BattleWorldOption::TUTORIAL_BATTLE1;
    next.playerBattles = {bare("9333")};
    roster.build(next);
    // The build is still waiting for its load here. After dispose() the late done() must change
    // nothing: the scene keeps the three fighters of the first battle and no second signal is
    // sent.
    roster.dispose();
    libraries.done();  // the load of a battle left behind
    EXPECT_EQ(scene.fighters.size(), 3u);
    EXPECT_EQ(readies, 1);
}

// An entry that is not a pet becomes a null pointer and is not removed, so the list keeps its
// length of 3 and its indexes still match the cells. The level may arrive as a text.
TEST_F(BattleWorldMapTest, ServerArmiesBecomeBarePetsOrEmptyEntries) {
    auto pets = BattleWorldMap::initPlayerPetFromPetObject(Value::array(
        {Value::object({{"id", "9811011"}, {"level", "3"}}), Value::object(), Value(0)}));
    ASSERT_EQ(pets.size(), 3u);
    ASSERT_TRUE(pets[0]);
    EXPECT_EQ(pets[0]->itemid(), "9811011");
    EXPECT_EQ(pets[0]->level(), 3);
    EXPECT_FALSE(pets[1]);
    EXPECT_FALSE(pets[2]);
}

}  // namespace
}  // namespace dvk
