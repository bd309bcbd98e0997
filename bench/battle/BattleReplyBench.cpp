// Reading the script of a 30-round gateway fight: the AMF decode of the
// reply's bytes alone, the decode followed by the script reader, and the
// reader alone on the decoded reply, in one run.
#include <benchmark/benchmark.h>

#include "BattleRule.h"
#include "game/model/battle/BattleReply.h"
#include "runtime/amf/AMFPacket.h"

namespace {

using namespace dvk;

// Nine fighters a side that are still standing after the last round, and a
// formation skill shown in the first step.
const std::vector<std::uint8_t>& replyBytes() {
    static std::vector<std::uint8_t> bytes = [] {
        gateway::BattleGrid mine, theirs;
        for (int cell = 0; cell < 9; ++cell) {
            mine[cell] = gateway::Fighter{"910101", 50000, 40, 20};
            theirs[cell] = gateway::Fighter{"900004", 50000, 30, 10};
        }
        auto fight = gateway::BattleRule::fight(mine, theirs, 2);
        Value reply =
            Value::object({{"battleInfo", fight.battleInfo},
                           {"winer", fight.winer},
                           {"battleReward", Value::object({{"equipment", 0},
                                                           {"Account", Value::object()},
                                                           {"petexp", 6},
                                                           {"unlockpetid", ""}})},
                           {"regularReward", Value::object({{"coin", 150}, {"exp", 8}})}});
        return amf::encodeAmf3(reply);
    }();
    return bytes;
}

void BM_DecodeGatewayFight(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(amf::decodeAmf3(replyBytes()));
    state.counters["bytes"] = static_cast<double>(replyBytes().size());
}
BENCHMARK(BM_DecodeGatewayFight)->Unit(benchmark::kMicrosecond);

void BM_DecodeAndReadGatewayFight(benchmark::State& state) {
    for (auto _ : state) {
        Value v = amf::decodeAmf3(replyBytes());
        BattleReply r = BattleReply::read(v);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecodeAndReadGatewayFight)->Unit(benchmark::kMicrosecond);

void BM_ReadGatewayFight(benchmark::State& state) {
    Value v = amf::decodeAmf3(replyBytes());
    for (auto _ : state) {
        BattleReply r = BattleReply::read(v);
        benchmark::DoNotOptimize(r);
    }
    state.counters["steps"] = static_cast<double>(v["battleInfo"].size());
}
BENCHMARK(BM_ReadGatewayFight)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
