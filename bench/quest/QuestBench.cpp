// The quest file and reported progress, each beside its floor: reading a
// quest file ten times the sample (its quests with fresh ids) beside a bare
// parse of the same text; one report against 200 offered quests of three
// tasks beside a plain loop over the same tasks' actions and item ids. Each
// runs both in turn and reports "ratio", the time of the first over the
// second (the bounds are 2).
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "game/quest/QuestFile.h"
#include "game/quest/QuestManager.h"
#include "game/quest/TaskActions.h"
#include "game/services/GameServices.h"
#include "runtime/Log.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// The sample's quests `times` over, each copy's ids moved on by 100000.
std::string tenfoldSample() {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/quest/quest.xml");
    std::stringstream text;
    text << in.rdbuf();
    pugi::xml_document sample;
    sample.load_string(text.str().c_str());
    pugi::xml_document out;
    pugi::xml_node root = out.append_child("quests");
    for (int copy = 0; copy < 10; ++copy)
        for (pugi::xml_node q : sample.child("quests").children("quest")) {
            pugi::xml_node made = root.append_copy(q);
            made.attribute("id").set_value(made.attribute("id").as_int() + copy * 100000);
        }
    std::ostringstream written;
    out.save(written);
    return written.str();
}

void BM_QuestFileAgainstParse(benchmark::State& state) {
    const std::string text = tenfoldSample();
    double reading = 0, parsing = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        pugi::xml_document bare;
        bare.load_buffer(text.data(), text.size());
        benchmark::DoNotOptimize(bare.first_child());
        parsing += secondsSince(start);
        start = Clock::now();
        auto file = dvk::readQuestFile(text, "bench");
        benchmark::DoNotOptimize(file->quests.size());
        const double took = secondsSince(start);
        reading += took;
        state.SetIterationTime(took);
    }
    state.counters["ratio"] = reading / parsing;
}
BENCHMARK(BM_QuestFileAgainstParse)->UseManualTime()->Unit(benchmark::kMicrosecond);

// 200 quests, each of three tasks; every task waits for "clean" of one item.
std::string offeredQuests() {
    std::string text = "<quests>";
    for (int q = 0; q < 200; ++q) {
        text += "<quest id=\"" + std::to_string(20000 + q) + "\">";
        for (int t = 1; t <= 3; ++t)
            text += "<task id=\"" + std::to_string(t) +
                    "\" action=\"clean\" itemId=\"600001\" complete=\"5\"/>";
        text += "</quest>";
    }
    return text + "</quests>";
}

struct PlainTask {
    std::string action, itemId;
    int complete = 5, progress = 0;
};

void BM_ReportAgainstLoop(benchmark::State& state) {
    dvk::GameServices context;
    dvk::QuestManager manager;
    manager.readQuests(offeredQuests(), "bench");
    manager.start();
    std::vector<PlainTask> plain(600, PlainTask{"clean", "600001"});
    // A report of another item: every task is looked at, none advances.
    const std::string action = dvk::TaskActions::CLEAN, item = "600002";
    double reporting = 0, looping = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        int matched = 0;
        for (const PlainTask& t : plain)
            if (t.action == action && t.progress < t.complete &&
                (t.itemId.empty() || t.itemId == item))
                ++matched;
        benchmark::DoNotOptimize(matched);
        looping += secondsSince(start);
        start = Clock::now();
        dvk::Value records = manager.updateQuestsTasks(action, item, false, 1, false);
        benchmark::DoNotOptimize(records.size());
        const double took = secondsSince(start);
        reporting += took;
        state.SetIterationTime(took);
    }
    state.counters["ratio"] = reporting / looping;
    state.counters["offered"] = static_cast<double>(manager.showingQuestArray().size());
}
BENCHMARK(BM_ReportAgainstLoop)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
