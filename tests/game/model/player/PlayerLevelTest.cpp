// Level bounds from experience, level-ups and a missing level table.

#include "PlayerTestSupport.h"
#include "game/model/Level.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// The expected numbers below come from the Level rows of the shared test database: levelupexp 10,
// 30, 60 and 100 with power 21, 23, 25 and 27 for levels 1 to 4.
class PlayerLevelTest : public PlayerModelTest {};

TEST_F(PlayerLevelTest, LevelOfAnExperience) {
    // The row is the first whose levelupexp is above the experience: 9 is below 10 and stays on
    // row 1, while 10 moves on to row 2. From 100 on no row is above it, so the last row is given.
    struct Case {
        std::int32_t exp;
        std::int32_t level;
    } cases[] = {{0, 1}, {9, 1}, {10, 2}, {29, 2}, {30, 3}, {99, 4}, {100, 4}, {5000, 4}};
    for (const auto& c : cases) {
        const Level* row = Player::getLevelsInfo(c.exp);
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, c.level) << "exp " << c.exp;
    }
}

TEST_F(PlayerLevelTest, BoundsAndCapFollowTheLevelRow) {
    auto p = makeActivePlayer();
    // Experience 35 falls in row 3, which gives the upper bound 60 and the cap 25. The lower bound
    // 30 is the levelupexp of row 2.
    p->setUserLevelAndMaxEnergy(35);
    EXPECT_EQ(p->exp, 35);
    EXPECT_EQ(p->level(), 3);
    EXPECT_EQ(p->levelUpExp(), 60);
    EXPECT_EQ(p->nextLevelExp(), 60);
    EXPECT_EQ(p->currentlyLevelExp(), 30);
    EXPECT_EQ(p->maxEnergy(), 25);

    p->setUserLevelAndMaxEnergy(5);  // lower experience: level kept
    EXPECT_EQ(p->level(), 3);
    EXPECT_EQ(p->currentlyLevelExp(), 10);  // row 1 has no row 0 before it
    EXPECT_EQ(p->maxEnergy(), 21);
}

TEST_F(PlayerLevelTest, ALevelUpReloadsQuestsOrWaitsForTheBattleToEnd) {
    auto p = makeActivePlayer();
    p->setUserLevelAndMaxEnergy(0);
    EXPECT_EQ(p->level(), 1);
    EXPECT_TRUE(quests_.calls.empty());  // reaching level 1 is no level-up

    p->setUserLevelAndMaxEnergy(12);
    EXPECT_EQ(quests_.calls,
              (std::vector<std::string>{"loadUserQuest", "levelUp 2", "addLevelNeedQuest"}));

    // Cleared so that the next check sees only what the second level-up adds. In the BATTLE state
    // level 3 is handed to the pet equipment service instead.
    quests_.calls.clear();
    hud_.hudState = "BATTLE";
    p->setUserLevelAndMaxEnergy(40);
    EXPECT_TRUE(quests_.calls.empty());
    EXPECT_EQ(petEquipment_.levelsAfterBattle, (std::vector<std::int32_t>{3}));
}

TEST_F(PlayerLevelTest, APlayerThatIsNotActiveKeepsItsLevel) {
    makeActivePlayer("1");
    Player friendPlayer;
    friendPlayer.gameuid = "2";
    friendPlayer.setLevel(7);
    // Experience 40 belongs to row 3, yet level 7 stays. Only the energy cap follows the row.
    friendPlayer.setUserLevelAndMaxEnergy(40);
    EXPECT_EQ(friendPlayer.level(), 7);
    EXPECT_EQ(friendPlayer.maxEnergy(), 25);
}

TEST_F(PlayerLevelTest, AnEmptyLevelTableLeavesTheBoundsWithALogLine) {
    auto p = makeActivePlayer();
    p->setUserLevelAndMaxEnergy(35);
    // This drops the loaded rows together with the registry. The player lives on through the
    // test's own pointer and must be made active again in the new registry.
    GameObjectManager::destroyInstance();
    ASSERT_TRUE(
        GameObjectManager::getInstance().loadFromText("<r><Group id='x'/></r>", "empty.xml").ok);
    registry().setActivePlayer(p);

    log::Capture cap;
    // With the full table 80 would give level 4 and a cap of 27. Here only the experience changes,
    // and the values from 35 remain.
    p->setUserLevelAndMaxEnergy(80);
    EXPECT_TRUE(cap.contains("no level row"));
    EXPECT_EQ(p->exp, 80);
    EXPECT_EQ(p->level(), 3);
    EXPECT_EQ(p->levelUpExp(), 60);
    EXPECT_EQ(p->maxEnergy(), 25);
    p->setMaxEnergy(80);
    EXPECT_EQ(p->maxEnergy(), 25);
}

}  // namespace
}  // namespace dvk::test
