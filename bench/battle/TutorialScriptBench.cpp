// Reading the tutorial's three stored battle scripts into battle steps (the
// JSON reader, the dynamic value and the step records) beside the bare JSON
// parse of the same texts. Both run in turn in each iteration; "ratio" is
// the time of the reading over the parse (the bound is 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/model/battle/BattleReply.h"

namespace {

using namespace dvk;
using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

const std::vector<std::string>& scripts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> out;
        for (int k = 1; k <= 3; ++k) {
            std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/tutorial/battle" +
                             std::to_string(k) + ".json");
            std::stringstream text;
            text << in.rdbuf();
            out.push_back(text.str());
        }
        return out;
    }();
    return texts;
}

void BM_TutorialScriptsAgainstParse(benchmark::State& state) {
    // Each round of a sample is many passes, so the clock's grain is small
    // beside it.
    constexpr int kPasses = 200;
    double parsing = 0, reading = 0;
    std::size_t steps = 0;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        for (int i = 0; i < kPasses; ++i)
            for (const std::string& text : scripts()) {
                nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
                benchmark::DoNotOptimize(j.size());
            }
        parsing += secondsSince(start);
        start = Clock::now();
        steps = 0;
        for (int i = 0; i < kPasses; ++i)
            for (const std::string& text : scripts()) {
                std::optional<BattleReply> reply = BattleReply::readTutorial(text);
                benchmark::DoNotOptimize(reply);
                if (reply) steps += reply->battleInfo.size();
            }
        const double took = secondsSince(start);
        reading += took;
        state.SetIterationTime(took);
    }
    state.counters["ratio"] = reading / parsing;
    state.counters["steps"] = static_cast<double>(steps / kPasses);
}
BENCHMARK(BM_TutorialScriptsAgainstParse)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
