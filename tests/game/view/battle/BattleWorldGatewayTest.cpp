// Scripts of the gateway's battle rule played through the scene on the
// virtual clock: each ends at the gateway's outcome, by the end test and not
// by running out, with the survivors at the gateway's health.
#include <gtest/gtest.h>

#include "BattleRule.h"
#include "BattleWorldHarness.h"
#include "game/model/battle/BattleReply.h"
#include "runtime/amf/AMFPacket.h"

namespace dvk {
namespace {

using gateway::BattleGrid;
using gateway::BattleRule;
using gateway::Fighter;
using namespace test;

// Both fighters of a side share its attack value. A formation skill of 0 skips the check for a
// skill word at the end.
struct GatewayFight {
    const char* name;
    std::int64_t playerAttack, enemyAttack;
    int formationSkill;
};

// The rule computes the whole fight first, then the scene replays its record, so any difference in
// how the two count damage shows up as a wrong health or winner.
TEST(BattleWorldGateway, EachScriptEndsAtTheGatewaysOutcomeAndHealth) {
    for (const GatewayFight& c :
         {GatewayFight{"the player wins", 90, 30, 0}, GatewayFight{"the enemy wins", 20, 95, 0},
          GatewayFight{"with attack up shown", 70, 60, 2},
          GatewayFight{"with defence up shown", 45, 45, 3}}) {
        SCOPED_TRACE(c.name);
        // The client's health of these kinds at level 1.
        BattleGrid mine, theirs;
        mine[1] = Fighter{"900001", 300, c.playerAttack, 10};
        mine[8] = Fighter{"900002", 200, c.playerAttack, 10};
        theirs[0] = Fighter{"900003", 250, c.enemyAttack, 10};
        theirs[4] = Fighter{"900004", 150, c.enemyAttack, 10};
        auto fight = BattleRule::fight(mine, theirs, c.formationSkill);
        // Encoding and decoding gives the scene the value types that arrive over AMF, not those
        // the rule happened to build.
        Value reply = amf::decodeAmf3(amf::encodeAmf3(
            Value::object({{"battleInfo", fight.battleInfo}, {"winer", fight.winer}})));

        BattleWorldHarness h;
        h.world->init(h.arena());
        h.world->setBattleWinner(reply["winer"]);
        h.world->doBattleStuff(reply);
        // Ten minutes of virtual time, so a long script is not cut short by the default of one.
        h.run([&] { return !h.results.empty(); }, 600000);
        ASSERT_EQ(h.results.size(), 1u);
        EXPECT_EQ(h.world->resultInfo(), fight.attackerWon ? "win" : "lose");
        EXPECT_EQ(h.find("ran out"), -1);
        EXPECT_EQ(h.find("disagree"), -1);
        EXPECT_EQ(h.find("stalled"), -1);
        for (int cell = 0; cell < 9; ++cell) {
            const auto& after = fight.attackerWon
                                    ? fight.attackersAfter[static_cast<std::size_t>(cell)]
                                    : fight.defendersAfter[static_cast<std::size_t>(cell)];
            // Empty cells of the winning side have nothing to compare.
            if (!after) continue;
            // The rule may leave a fighter below 0, which the scene shows as 0. A fighter absent
            // from the scene reads as -1 and so fails here.
            EXPECT_EQ(h.health(fight.attackerWon, cell),
                      static_cast<double>(std::max<std::int64_t>(after->health, 0)))
                << "cell " << cell;
        }
        if (c.formationSkill) {
            EXPECT_GE(h.find(c.formationSkill == 2 ? "word P1 attackUp" : "word P1 defenceUp"), 0);
        }
    }
}

}  // namespace
}  // namespace dvk
