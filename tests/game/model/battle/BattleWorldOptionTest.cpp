// The battle options record: its defaults, computed members and setters, and
// the records the starters build (PVE map, tutorials, server armies), with
// the formations a record without them takes.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "game/model/battle/BattleOptionStarters.h"
#include "game/model/battle/BattleWorldOption.h"

namespace dvk {
namespace {

using namespace test;

// The player owns two formations, and the one with status 1 is the second. A search that just took
// the first entry would therefore be caught.
class BattleWorldOptionTest : public ::testing::Test {
protected:
    void SetUp() override {
        player =
            loadBattleDatabase(Value::array({Value::object({{"zhenfaid", 1}, {"status", 0}}),
                                             Value::object({{"zhenfaid", 2}, {"status", 1}})}));
    }
    // The player is kept so that a test can change his formation list after loading.
    std::shared_ptr<Player> player;
};

// The kinds of an army by cell, "" for an empty cell.
std::vector<std::string> kinds(const BattleWorldOption::Army& army) {
    // An empty entry and a pet without a kind give the same text here. A test that has to tell
    // them apart must look at the pointers.
    std::vector<std::string> out;
    for (const auto& pet : army) out.push_back(pet ? pet->itemid() : "");
    return out;
}

// The battle type is already set to a real type, so a starter that forgets to set it would get an
// invasion and not an error. The two formations start empty and have to be chosen or filled in
// before an arena build.
TEST_F(BattleWorldOptionTest, AnUntouchedRecordIsAnInvasionWithTheDeclaredDefaults) {
    BattleWorldOption o;
    EXPECT_EQ(o.battletype, BattleWorldOption::INVADEFRIEND);
    EXPECT_EQ(o.player_battle_pet_Type, 1);
    EXPECT_EQ(o.enemy_battle_pet_Type, 1);
    EXPECT_EQ(o.pveBattleIndex, 0);
    EXPECT_FALSE(o.uprank);
    EXPECT_FALSE(o.isContinueBattle);
    EXPECT_FALSE(o.zhengxing);
    EXPECT_FALSE(o.playerZhengxing);
    EXPECT_TRUE(o.playerBattles.empty());
    EXPECT_TRUE(o.enemyBattles.empty());
    EXPECT_TRUE(o.invadingBattleInfo.isUndefined());
    EXPECT_EQ(BattleWorldOption::MAX_PET_NUM, 5);
}

// For the two PVE types the id is the island id and the map index joined as text: "7" and 42 give
// "742", not a sum. The expel types use the invader's id, and the remaining types tried here use
// fgameuid.
TEST_F(BattleWorldOptionTest, TheOpponentsIdFollowsTheBattleType) {
    struct Case {
        std::int32_t type;
        const char* expected;
    };
    for (const Case& c :
         {Case{BattleWorldOption::ATTACK_BOSS, "742"}, Case{BattleWorldOption::REPLAY_PVE, "742"},
          Case{BattleWorldOption::INVADEFRIEND, "friend"},
          Case{BattleWorldOption::EXPEL, "invader"}, Case{BattleWorldOption::HELP_EXPEL, "invader"},
          Case{BattleWorldOption::EXPEL_PVE, "invader"}, Case{BattleWorldOption::PVP, "friend"},
          Case{BattleWorldOption::PILLAGE, "friend"},
          Case{BattleWorldOption::TUTORIAL_BATTLE2, "friend"}}) {
        // Every field is filled in for every case, so the battle type alone decides which one is
        // returned.
        BattleWorldOption o;
        o.battletype = c.type;
        o.islandId = "7";
        o.pveBattleIndex = 42;
        o.fgameuid = "friend";
        o.invadegameuid = "invader";
        EXPECT_EQ(o.attackgameuid(), c.expected) << c.type;
    }
    BattleWorldOption arena;
    arena.battletype = BattleWorldOption::PVP;
    EXPECT_EQ(arena.attackgameuid(), "") << "the arena starter leaves fgameuid empty";
}

// The limit comes from a different source by type: the neighbour's level for an invasion, the map
// for PVE, the size of the enemy list for a raid, and a fixed 5 for the arena. The tutorials give
// -1, which callers must not use as a count.
TEST_F(BattleWorldOptionTest, TheArmyLimitFollowsTheBattleType) {
    auto neighbour = std::make_shared<Player>();
    struct Case {
        std::int32_t type;
        int neighbourLevel;
        std::size_t playerPets;
        std::size_t enemyPets;
        std::int32_t expected;
    };
    // Against a neighbour of level 1 an invasion allows 3 pets, and against level 3 or 9 it allows
    // 2. EXPEL_PVE gives 5 while the player's list is empty and the list's size, here 2, once it
    // is filled.
    for (const Case& c :
         {Case{BattleWorldOption::INVADEFRIEND, 1, 0, 0, 3},  // Level 3 - 1
          Case{BattleWorldOption::INVADEFRIEND, 3, 0, 0, 2},  // Level 1
          Case{BattleWorldOption::INVADEFRIEND, 9, 0, 0, 2},
          Case{BattleWorldOption::ATTACK_BOSS, 0, 0, 0, 3},
          Case{BattleWorldOption::REPLAY_PVE, 0, 0, 0, 3},
          Case{BattleWorldOption::EXPEL_PVE, 0, 0, 0, 5},
          Case{BattleWorldOption::EXPEL_PVE, 0, 2, 0, 2}, Case{BattleWorldOption::RAID, 0, 0, 4, 4},
          Case{BattleWorldOption::PVP, 0, 0, 0, 5}, Case{BattleWorldOption::EXPEL, 0, 0, 0, 5},
          Case{BattleWorldOption::HELP_EXPEL, 0, 0, 0, 5},
          Case{BattleWorldOption::PILLAGE, 0, 0, 0, 5},
          Case{BattleWorldOption::TUTORIAL_BATTLE1, 0, 0, 0, -1},
          Case{BattleWorldOption::TUTORIAL_BATTLE2, 0, 0, 0, -1},
          Case{BattleWorldOption::TUTORIAL_BATTLE3, 0, 0, 0, -1}}) {
        neighbour->setLevel(c.neighbourLevel);
        // Level 0 in the table stands for having no neighbour. The shared manager is written in
        // each case, so a neighbour from an earlier row cannot affect a later one.
        GameObjectManager::getInstance().neighborPlayer = c.neighbourLevel ? neighbour : nullptr;
        BattleWorldOption o;
        o.battletype = c.type;
        o.mapid = "1010101";
        // Resizing adds null entries, so the limit follows the length of the list and not the
        // number of real pets in it.
        o.playerBattles.resize(c.playerPets);
        o.enemyBattles.resize(c.enemyPets);
        EXPECT_EQ(o.maxPlayerPetsNum(), c.expected)
            << c.type << " against level " << c.neighbourLevel;
    }
}

// An unknown map falls back to the fire background and a ratio of 1, while maps 1010101 and
// 1010103 answer 0. A caller that multiplies by the ratio has to expect that 0.
TEST_F(BattleWorldOptionTest, TheBackgroundAndBossStrengthComeFromTheMap) {
    struct Case {
        const char* mapid;
        const char* background;
        double bossScale;
    };
    for (const Case& c : {Case{"", "battle_bg_fire", 1}, Case{"999", "battle_bg_fire", 1},
                          Case{"1010102", "battle_bg_fire", 1.5}, Case{"1010101", "senlin", 0},
                          Case{"1010103", "shamo", 0}}) {
        BattleWorldOption o;
        o.mapid = c.mapid;
        EXPECT_EQ(o.battleBg(), c.background) << c.mapid;
        EXPECT_DOUBLE_EQ(o.getBossScaleRatio(), c.bossScale) << c.mapid;
    }
}

TEST_F(BattleWorldOptionTest, TheSettersSplitCommaLists) {
    BattleWorldOption o;
    o.set_pet_ids("9811011,9333");
    // The pets are stored in list order from index 0, one per id, with no cells in between. That
    // differs from a PVE record, whose list has nine entries placed by cell.
    EXPECT_EQ(kinds(o.enemyBattles), (std::vector<std::string>{"9811011", "9333"}));
    o.set_pet_ids("");
    EXPECT_TRUE(o.enemyBattles.empty());
    o.set_boss_id("1,2,3");
    EXPECT_EQ(o.bosses, (std::vector<std::string>{"1", "2", "3"}));
}

// The starter fills in the enemy's side and leaves the player's army and both formations open, to
// be added before the battle. The enemy list always spans nine cells here, so an index can be used
// as a cell.
TEST_F(BattleWorldOptionTest, APveMapGivesItsEnemiesOnItsCells) {
    auto o = battleoptions::pve("1010101", false);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->battletype, BattleWorldOption::ATTACK_BOSS);
    EXPECT_EQ(o->mapid, "1010101");
    EXPECT_EQ(kinds(o->enemyBattles),
              (std::vector<std::string>{"", "", "", "", "9811011", "", "", "", ""}));
    EXPECT_TRUE(o->playerBattles.empty());
    EXPECT_EQ(o->islandId, "7");
    // The map id serves twice, as the text mapid and as the number pveBattleIndex. The opponent's
    // id is built from the number: "7" followed by 1010101 gives "71010101".
    EXPECT_EQ(o->pveBattleIndex, 1010101);
    EXPECT_EQ(o->player_allies_num, 4);
    EXPECT_EQ(o->player_pet_type, 1);
    EXPECT_EQ(o->player_pet_num, 3);
    EXPECT_EQ(o->attackgameuid(), "71010101");
    EXPECT_FALSE(o->zhengxing) << "the pre-battle popup chooses the formations";

    // The second argument turns the battle type into REPLAY_PVE. The armies come from the map in
    // the same way.
    auto replay = battleoptions::pve("1010102", true);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->battletype, BattleWorldOption::REPLAY_PVE);
    EXPECT_EQ(kinds(replay->enemyBattles),
              (std::vector<std::string>{"9811011", "", "", "", "9811012", "", "", "", "9333"}));
    // An unknown map gives an empty result and not a record with defaults, so callers have to test
    // it before they dereference it.
    EXPECT_FALSE(battleoptions::pve("no-such-map", false));
    EXPECT_FALSE(battleoptions::pve("", false));
}

// The cells are walked from 0 to 8, and each cell named in the positions takes the next kind. The
// positions are a set of cells, and their order in the text does not matter.
TEST_F(BattleWorldOptionTest, PveEnemiesFillTheListedCellsInOrder) {
    struct Case {
        const char* petIds;
        const char* positions;
        std::vector<std::string> expected;
    };
    // The last case shows the walk: of "9,3" just cell 3 is on the grid, and it takes the first
    // kind, "5". Pairing the two lists by place would have put "6" there.
    for (const Case& c : {Case{"101,102", "1,4,7", {"", "101", "", "", "102", "", "", "", ""}},
                          Case{"101", "4", {"", "", "", "", "101", "", "", "", ""}},
                          Case{"101,102", "", {"", "", "", "", "", "", "", "", ""}},
                          Case{"5,6", "9,3", {"", "", "", "5", "", "", "", "", ""}}}) {
        EXPECT_EQ(kinds(battleoptions::pveEnemies(c.petIds, c.positions)), c.expected)
            << c.petIds << " / " << c.positions;
    }
    // A listed cell past the kinds gets a pet without kind; ",101" is one kind.
    auto cells = battleoptions::pveEnemies(",101", "0,2");
    // The pointers are checked because kinds() shows the same text for an empty cell and for a pet
    // without a kind.
    ASSERT_TRUE(cells[0] && cells[2]);
    EXPECT_EQ(cells[0]->itemid(), ",101");
    EXPECT_EQ(cells[2]->itemid(), "");
}

// A tutorial record is complete at once: both armies stand on their cells and both formations are
// set, so no popup has to choose anything.
TEST_F(BattleWorldOptionTest, TheTutorialRecordsFollowTheirTable) {
    struct Case {
        std::int32_t type;
        std::vector<std::string> player;
        std::vector<std::string> enemy;
    };
    // The second tutorial adds a pet on the player's cell 8 to the line-up of the first. The third
    // swaps the player's kinds and puts a third enemy on cell 7.
    for (const Case& c : {Case{BattleWorldOption::TUTORIAL_BATTLE1,
                               {"", "940101", "", "", "", "", "", "", ""},
                               {"981101", "", "", "", "982101", "", "", "", ""}},
                          Case{BattleWorldOption::TUTORIAL_BATTLE2,
                               {"", "940101", "", "", "", "", "", "", "910101"},
                               {"981101", "", "", "", "982101", "", "", "", ""}},
                          Case{BattleWorldOption::TUTORIAL_BATTLE3,
                               {"", "930102", "", "", "", "", "", "", "930102"},
                               {"981101", "", "", "", "950102", "", "", "985101", ""}}}) {
        auto o = battleoptions::tutorial(c.type);
        ASSERT_TRUE(o) << c.type;
        EXPECT_EQ(o->battletype, c.type);
        EXPECT_EQ(kinds(o->playerBattles), c.player) << c.type;
        EXPECT_EQ(kinds(o->enemyBattles), c.enemy) << c.type;
        ASSERT_TRUE(o->zhengxing && o->playerZhengxing);
        // zhengxing is the enemy's formation and playerZhengxing the player's. Their ids differ,
        // so swapping them would be noticed.
        EXPECT_EQ(o->zhengxing->id, 1);
        EXPECT_EQ(o->playerZhengxing->id, 3);
        EXPECT_EQ(o->maxPlayerPetsNum(), -1);
    }
    // A type that is not a tutorial gives an empty result, not a record of that type.
    EXPECT_FALSE(battleoptions::tutorial(BattleWorldOption::PVP));
}

// Both conversions keep one entry per input, null where there is no pet, since a later step reads
// the index as the cell.
TEST_F(BattleWorldOptionTest, ServerArmiesAndTroopListsBecomeBarePets) {
    // The ids and levels come once as texts and once as numbers. The number 9333 becomes the kind
    // "9333", and level 2.7 is cut to 2.
    Value army = Value::array({Value::object({{"id", "9811011"}, {"level", "3"}}), Value::object(),
                               Value(0), Value::object({{"id", 9333}, {"level", 2.7}})});
    auto pets = battleoptions::petsFromArmy(army);
    ASSERT_EQ(pets.size(), 4u);
    ASSERT_TRUE(pets[0]);
    EXPECT_EQ(pets[0]->itemid(), "9811011");
    EXPECT_EQ(pets[0]->level(), 3);
    EXPECT_FALSE(pets[1]);
    EXPECT_FALSE(pets[2]);
    ASSERT_TRUE(pets[3]);
    EXPECT_EQ(pets[3]->itemid(), "9333");
    EXPECT_EQ(pets[3]->level(), 2);
    // An undefined army gives an empty list, so a reply without one needs no check by the caller.
    EXPECT_TRUE(battleoptions::petsFromArmy(Value()).empty());

    // The number 0, the text "0" and null all mean an empty place, while a kind may be a text or a
    // number.
    auto troops = battleoptions::petsOfKinds(
        {Value(0), Value("9333"), Value("0"), Value(9811011), Value(nullptr)});
    EXPECT_EQ(kinds(troops), (std::vector<std::string>{"", "9333", "", "9811011", ""}));
    // kindIds turns the pets back into numbers and writes 0 for an empty place. The list keeps its
    // five entries, so sending it does not move a pet to another cell.
    Value ids = battleoptions::kindIds(troops);
    ASSERT_EQ(ids.size(), 5u);
    EXPECT_EQ(ids[0].toInt32(), 0);
    EXPECT_EQ(ids[1].toInt32(), 9333);
    EXPECT_EQ(ids[3].toInt32(), 9811011);
}

// The default is the player's formation with status 1, which has id 2 here. It fills in whichever
// side has none, and the return value tells whether anything was filled in.
TEST_F(BattleWorldOptionTest, ASideWithoutFormationTakesThePlayersDefault) {
    auto fallback = battleoptions::defaultFormation();
    ASSERT_TRUE(fallback);
    EXPECT_EQ(fallback->id, 2) << "the first formation of status 1";

    BattleWorldOption quest = *battleoptions::pve("1010101", false);
    EXPECT_TRUE(battleoptions::fillMissingFormations(quest, fallback));
    ASSERT_TRUE(quest.zhengxing && quest.playerZhengxing);
    EXPECT_EQ(quest.zhengxing->id, 2);
    EXPECT_EQ(quest.playerZhengxing->id, 2);

    BattleWorldOption arena;
    // With the enemy's formation already chosen, just the player's is filled in. The second call
    // then finds nothing to do and returns false.
    arena.zhengxing = battleoptions::formation("3");
    EXPECT_TRUE(battleoptions::fillMissingFormations(arena, fallback));
    EXPECT_EQ(arena.zhengxing->id, 3) << "a chosen formation stays";
    EXPECT_EQ(arena.playerZhengxing->id, 2);
    EXPECT_FALSE(battleoptions::fillMissingFormations(arena, fallback));

    // Without a formation list there is no default, and filling in from an empty one returns false
    // and leaves the record as it was. False therefore does not mean that both sides have a
    // formation.
    player->zhenfa = Value();
    EXPECT_FALSE(battleoptions::defaultFormation());
    BattleWorldOption bare;
    EXPECT_FALSE(battleoptions::fillMissingFormations(bare, battleoptions::defaultFormation()));
    EXPECT_FALSE(bare.zhengxing);
}

}  // namespace
}  // namespace dvk
