// The energy clock over virtual time: regeneration, the cap, spending and
// gaining, and unusable settings.

#include <cmath>

#include "PlayerTestSupport.h"
#include "game/model/player/PlayerTech.h"
#include "game/util/AppConfig.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

// The energy clock counts in milliseconds.
constexpr double kMinute = 60000;

class PlayerEnergyTest : public PlayerModelTest {
  protected:
    void SetUp() override {
        PlayerModelTest::SetUp();
        player_ = makeActivePlayer();
        player_->setUserLevelAndMaxEnergy(0);  // level 1: cap 21
        player_->power = 10;
        // A point is gained every 30 minutes, so 95 minutes give 3 points and 5 minutes left over:
        // 10 stored plus 3 reads as 13.
        player_->setPwupdatetimeMs(now() - 95 * kMinute);
    }
    std::shared_ptr<Player> player_;
};

TEST_F(PlayerEnergyTest, RegeneratesOnePointPerTickAndKeepsGatheredTimeWhenSpent) {
    EXPECT_EQ(player_->maxEnergy(), 21);
    EXPECT_EQ(player_->energy(), 13);
    EXPECT_DOUBLE_EQ(player_->millisSinceLastEnergyTick(), 5 * kMinute);

    player_->setEnergy(11);  // spend 2
    EXPECT_EQ(player_->energy(), 11);
    // The 5 minutes already gathered survive the spending, so 25 remain, not 30.
    EXPECT_DOUBLE_EQ(player_->millisUntilNextEnergyTick(), 25 * kMinute);
    advanceMinutes(24);
    EXPECT_EQ(player_->energy(), 11);
    advanceMinutes(1);
    EXPECT_EQ(player_->energy(), 12);
    // Twenty more ticks would bring 12 to 32, and the cap cuts that to 21.
    advanceMinutes(30 * 20);
    EXPECT_EQ(player_->energy(), 21);  // never above the cap
}

TEST_F(PlayerEnergyTest, WritesAtOrAboveTheCapStoreTheCapAndRestartTheClock) {
    player_->setEnergy(40);
    EXPECT_EQ(player_->power, 21);
    // The stored start is a whole number of milliseconds, hence the floor.
    EXPECT_DOUBLE_EQ(player_->pwupdatetime(), std::floor(now()));

    // Spending from a full bar restarts the clock too.
    advanceMinutes(10);
    // The 10 minutes spent at the cap must not count towards the next point, so a full 30 are
    // left.
    player_->setEnergy(20);
    EXPECT_DOUBLE_EQ(player_->pwupdatetime(), std::floor(now()));
    EXPECT_DOUBLE_EQ(player_->millisUntilNextEnergyTick(), 30 * kMinute);
}

TEST_F(PlayerEnergyTest, AGainBelowTheCapRaisesPowerAndKeepsTheClock) {
    double since = player_->pwupdatetime();
    // The gain is added to the stored power, 10 + 2 = 12, and the 3 points from the unchanged
    // clock bring it to 15. Storing 15 directly would count those points twice and read as 18.
    player_->setEnergy(15);  // 13 now: +2
    EXPECT_EQ(player_->power, 12);
    EXPECT_DOUBLE_EQ(player_->pwupdatetime(), since);
    EXPECT_EQ(player_->energy(), 15);
}

TEST_F(PlayerEnergyTest, AFutureStartCountsAsNoElapsedTime) {
    player_->setPwupdatetimeMs(now() + 90 * kMinute);
    EXPECT_EQ(player_->energy(), 10);
    player_->power = -3;
    EXPECT_EQ(player_->energy(), 0);  // limited below too
}

TEST_F(PlayerEnergyTest, TechFiveRaisesTheCapByItsIntegerValue) {
    player_->updateTech(PlayerTech::ENERGY_CAP, true);  // level 1: value 3
    EXPECT_EQ(player_->maxEnergy(), 24);
    // The value is cut, not rounded: 21 + 5 = 26, where rounding would give 27.
    player_->updateTech(PlayerTech::ENERGY_CAP);  // level 2: value 5.7 -> 5
    EXPECT_EQ(player_->maxEnergy(), 26);
}

TEST_F(PlayerEnergyTest, AZeroOrMissingTickPeriodFallsBackToTheDefaultWithALogLine) {
    for (const char* settings : {"POWER_TICK_TIME=0\n", "POWER_TICK_TIME=abc\n", "OTHER=1\n"}) {
        // The amount per tick stays valid, so the tick period is the one setting that falls back.
        AppConfig::game.populate(std::string(settings) + "ENERGY_REGENERATION_AMOUNT=1\n");
        log::Capture cap;
        EXPECT_DOUBLE_EQ(player_->energyTickMillis(), AppConfig::kDefaultPowerTickTime) << settings;
        EXPECT_EQ(player_->energy(), 13) << settings;
        player_->setEnergy(12);
        // A period of 0 used in the clock arithmetic could store a start that is no longer a
        // finite number.
        EXPECT_TRUE(std::isfinite(player_->pwupdatetime())) << settings;
        EXPECT_TRUE(cap.contains("POWER_TICK_TIME")) << settings;
        // The write above changed both power and clock. They are put back so the next round reads
        // 13 again.
        player_->power = 10;
        player_->setPwupdatetimeMs(now() - 95 * kMinute);
    }
}

TEST_F(PlayerEnergyTest, NonFiniteEnergyWritesAreRefused) {
    log::Capture cap;
    player_->setEnergy(std::nan(""));
    player_->setEnergy(INFINITY);
    // Each refused write leaves the stored power and the clock alone, so the reading is still 13.
    EXPECT_EQ(player_->energy(), 13);
    EXPECT_TRUE(cap.contains("refused energy"));
}

TEST_F(PlayerEnergyTest, EnergyIsWrittenThroughTheRegistryByName) {
    int updates = 0;
    auto h = registry().listen("ActivePlayerUpdateEvent.UPDATE", [&](Event&) { ++updates; });
    // The name leads to the energy setter, not to a plain field, and one write gives one update.
    registry().updatePlayer("energy", 11);
    EXPECT_EQ(player_->energy(), 11);
    EXPECT_EQ(updates, 1);
}

}  // namespace
}  // namespace dvk::test
