// The script of a gateway fight, through the wire's AMF bytes, as the client
// reads it: every step, the formation skill beside its list, and health that
// keeps step with the outcome.
#include <gtest/gtest.h>

#include <map>

#include "BattleRule.h"
#include "game/model/battle/BattleReply.h"
#include "runtime/amf/AMFPacket.h"

namespace dvk {
namespace {

using gateway::BattleGrid;
using gateway::BattleRule;
using gateway::Fighter;

// The fight result is encoded to AMF3 and decoded again before it is read, so the reader meets the
// value types that the wire delivers and not the ones the rule built in memory.
TEST(BattleReplyGateway, AThirtyRoundFightReadsWholeAndKeepsHealthWithTheOutcome) {
    BattleGrid mine, theirs;
    // The two sides share cell 4 but differ elsewhere, so a mix-up of sides shows. With 5000
    // health against small blows, the fight lasts until kMaxRounds.
    for (int cell : {0, 4, 8}) mine[cell] = Fighter{"910101", 5000, 40, 20};
    for (int cell : {1, 4, 7}) theirs[cell] = Fighter{"900004", 5000, 30, 10};
    auto fight = BattleRule::fight(mine, theirs, 2);
    Value sent = Value::object({{"battleInfo", fight.battleInfo}, {"winer", fight.winer}});
    Value wire = amf::decodeAmf3(amf::encodeAmf3(sent));

    BattleReply r = BattleReply::read(wire);
    ASSERT_EQ(r.battleInfo.size(), static_cast<std::size_t>(BattleRule::kMaxRounds));
    ASSERT_TRUE(r.battleInfo[0].zhenfaSkill);
    EXPECT_TRUE(r.battleInfo[0].zhenfaSkill->playerCasts());
    EXPECT_EQ(r.battleInfo[0].zhenfaSkill->skillId(), 2);
    ASSERT_EQ(r.battleInfo[0].zhenfaSkill->entries().size(), 3u);
    // Cell 8 is held in mine and empty in theirs, so this index shows that the entries name the
    // caster's own cells.
    EXPECT_EQ(r.battleInfo[0].zhenfaSkill->entries()[2].index, 8);

    // Damage is summed by the player's cell. A cell that was never struck starts at 0 through the
    // map's operator[], so it must end with its full 5000.
    std::map<int, std::int64_t> lost;
    for (std::size_t i = 0; i < r.battleInfo.size(); ++i) {
        const BattleStep& s = r.battleInfo[i];
        EXPECT_EQ(s.round, static_cast<std::int32_t>(i + 1));
        // The formation skill belongs to the opening step, and later steps must not repeat it.
        if (i > 0) {
            EXPECT_FALSE(s.zhenfaSkill);
        }
        EXPECT_FALSE(s.zhenfaRevert);
        ASSERT_TRUE(s.attack && s.attackBack);
        EXPECT_EQ(s.attack->skill, 0);
        lost[s.attackBack->defenser] += s.attackBack->damage;
    }
    ASSERT_TRUE(r.winer);
    EXPECT_TRUE(r.winer->playerWon());
    ASSERT_EQ(r.winer->army.size(), 9u);
    for (int cell : {0, 4, 8}) {
        ASSERT_TRUE(r.winer->army[cell].survived) << cell;
        // The outcome must agree with the script: if the blows on cell 4 add up to 300, its
        // nowhealth has to read 4700.
        EXPECT_EQ(r.winer->army[cell].nowhealth, 5000 - lost[cell]) << cell;
    }
}

}  // namespace
}  // namespace dvk
