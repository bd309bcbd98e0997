// Reading the UI art library the program reads before its shell starts
// (ui.json and its atlas pages) beside its floor: a bare JSON parse of the
// same text and a decode of the same pages. Reports "ratio", the time of the
// first over the second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "runtime/display/BitmapData.h"
#include "runtime/display/SymbolLibrary.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_UiArtAgainstParse(benchmark::State& state) {
    const std::string dir = DVK_ART_DIR;
    const std::string path = dir + "/ui.json";
    const std::string text = readFile(path);
    const std::vector<std::string> pages = dvk::SymbolLibrary::pageFiles(text);
    if (text.empty() || pages.empty()) {
        state.SkipWithError("no UI art library; build dvk_art_files");
        return;
    }
    double reading = 0, floor = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            nlohmann::json bare = nlohmann::json::parse(text);
            benchmark::DoNotOptimize(bare.size());
            for (const std::string& page : pages)
                benchmark::DoNotOptimize(dvk::BitmapData::loadPng(dir + "/" + page));
        }
        floor += secondsSince(start);
        start = Clock::now();
        {
            auto lib = dvk::SymbolLibrary::load(path);
            benchmark::DoNotOptimize(lib->names().size());
        }
        const double took = secondsSince(start);
        reading += took;
        state.SetIterationTime(took);
    }
    state.counters["ratio"] = reading / floor;
}
BENCHMARK(BM_UiArtAgainstParse)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
