// The fighter model's maximum health and its clamped health writes.
#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "RosterFakes.h"
#include "game/model/battle/BattleObject.h"
#include "game/model/battle/BattleOptionStarters.h"

namespace dvk {
namespace {

using namespace test;

// The maximum health is worked out from database records for the kind, the map and the level, so
// the fixture loads those records before a model is built. A test that built a model without this
// fixture would have no records to read.
class BattleObjectTest : public ::testing::Test {
protected:
    void SetUp() override { loadBattleDatabase(); }

    // The pet carries just its kind. The level goes to the BattleObject constructor as its own
    // argument, so a case can pair one kind with several levels.
    static std::shared_ptr<PlayerPet> pet(const std::string& kind) {
        auto p = std::make_shared<PlayerPet>();
        p->setItemid(kind);
        return p;
    }
};

TEST_F(BattleObjectTest, TheMaximumHealthBySideBattleMapAndLevel) {
    struct Case {
        const char* what;
        const char* kind;
        const char* side;
        std::int32_t battletype;
        const char* mapid;
        std::int32_t level;
        double expected;
    };
    const auto pve = BattleWorldOption::ATTACK_BOSS;
    const auto pvp = BattleWorldOption::PVP;
    // The first three cases change one input at a time, so the scaling is tied to the enemy side
    // in both PVE battle types. Where a table has no row for the map or level, the base stands; a
    // kind without a pet record gives 0.
    for (const Case& c : {
             Case{"a PVE enemy scaled by its map", "9811011", BattleObject::ENEMY, pve, "1010101",
                  1, 450},
             Case{"the same in a replay", "9811011", BattleObject::ENEMY,
                  BattleWorldOption::REPLAY_PVE, "1010101", 1, 450},
             Case{"the same as a player fighter", "9811011", BattleObject::PLAYER, pve, "1010101",
                  1, 300},
             Case{"a boss is not scaled", "9811011", BattleObject::ENEMY, pve, "1010102", 1, 300},
             Case{"a special pet is not scaled", "9811012", BattleObject::ENEMY, pve, "1010102", 1,
                  300},
             Case{"no PvePetLevel row 0", "9811011", BattleObject::ENEMY, pve, "1010103", 1, 300},
             Case{"a kind the map does not list", "9333", BattleObject::ENEMY, pve, "1010101", 3,
                  333},
             Case{"no map", "9811011", BattleObject::ENEMY, pve, "", 1, 300},
             Case{"level 3 of factor 0.15", "9333", BattleObject::PLAYER, pve, "1010101", 3, 382},
             Case{"an arena enemy at level 3", "9333", BattleObject::ENEMY, pvp, "", 3, 382},
             Case{"level 5's factor once", "9333", BattleObject::PLAYER, pvp, "", 5, 399},
             Case{"level 1", "9333", BattleObject::PLAYER, pvp, "", 1, 333},
             Case{"level 0", "9333", BattleObject::PLAYER, pvp, "", 0, 333},
             Case{"no PetLevel row 9: the base", "9333", BattleObject::PLAYER, pvp, "", 9, 333},
             Case{"no pet record", "4242", BattleObject::PLAYER, pvp, "", 3, 0},
         }) {
        BattleWorldOption battle;
        battle.battletype = c.battletype;
        battle.mapid = c.mapid;
        BattleObject model(pet(c.kind), c.side, c.level, battle);
        // The field and the accessor are compared separately, so the two cannot drift apart. No
        // health is written first: the maximum is ready once the constructor returns.
        EXPECT_DOUBLE_EQ(model._petHealth, c.expected) << c.what;
        EXPECT_DOUBLE_EQ(model.petHealth(), c.expected) << c.what;
    }
}

// One model goes through the whole series of writes, so each row depends on the state the row
// before it left behind. The rows must keep their order.
TEST_F(BattleObjectTest, HealthWritesAreClampedAndEveryZeroStartsTheDeath) {
    BattleWorldOption battle = *battleoptions::pve("1010101", false);
    auto model = std::make_shared<BattleObject>(pet("9811011"), BattleObject::ENEMY, 1, battle);
    ASSERT_DOUBLE_EQ(model->_petHealth, 450);
    model->setHealth(model->petHealth());  // before any view: nothing to tell
    // The fake view is attached after the first health write, so its death count starts at 0 and
    // its record holds just the writes of the loop below.
    FakeFighter view(model);
    struct Case {
        double write;
        double stored;
        int deaths;
    };
    // With a maximum of 450, 600 is stored as 450 and -5 as 0. The second zero raises the deaths
    // from 1 to 2 although the fighter is already down. Writing 450 afterwards revives it without
    // touching the count, and 0.25 stays above zero, since nothing is rounded.
    for (const Case& c : {Case{600, 450, 0}, Case{120.5, 120.5, 0}, Case{-5, 0, 1}, Case{0, 0, 2},
                          Case{450, 450, 2}, Case{0.25, 0.25, 2}}) {
        model->setHealth(c.write);
        EXPECT_DOUBLE_EQ(model->health(), c.stored) << c.write;
        // Calling back() on an empty vector is undefined behaviour, so the test stops here if the
        // view was told nothing.
        ASSERT_FALSE(view.shown.empty());
        EXPECT_EQ(view.shown.back(), (std::pair<double, double>{c.stored, 450})) << c.write;
        EXPECT_EQ(view.deaths, c.deaths) << c.write;
        // Being dead is read from the stored health and is not a lasting flag: it turns false
        // again once 450 is written after the zeros.
        EXPECT_EQ(model->isDie(), c.stored == 0) << c.write;
    }
    EXPECT_EQ(model->name(), "pet_9811011");
    EXPECT_EQ(model->base_cache_key(), "p9811011");
    EXPECT_EQ(model->dataId(), 9811011);
    EXPECT_EQ(model->state, BattleObject::IDLE);
}

}  // namespace
}  // namespace dvk
