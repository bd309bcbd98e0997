// Loading the game database (read the text and fill the tables) beside a
// bare parse of the same text by the general parser, for the sample file and
// for a generated file ten times its size. Bytes per second that stay level
// from 1x to 10x show that loading is linear in the file size. The load's
// own reader is also timed alone; a parse followed by a bare visit of every
// attribute shows what reading through the parser's tree would cost at
// least. BM_LoadAgainstParse gives the ratio of the two from runs taken in
// turn. "allocs" counts operator new per iteration (the parser allocates
// with malloc, which is not counted).
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <new>
#include <pugixml.hpp>
#include <sstream>
#include <string>
#include <string_view>

#include "game/model/DatabaseXml.h"
#include "game/model/GameDatabase.h"
#include "game/model/RecordKey.h"

// Every allocation of the program is counted, so that a benchmark can
// report its allocations per iteration.
std::atomic<std::size_t> allocations{0};

void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The compiler sees free() meet a pointer from operator new; this program's
// operator new is malloc.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Allocations per iteration since `before`.
void countAllocations(benchmark::State& state, std::size_t before) {
    state.counters["allocs"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}

std::string readSample() {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml", std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Key attributes get new values per copy, so that every copy adds rows.
void rekey(pugi::xml_node row, int copy) {
    for (const char* name : {"id", "itemid", "item_id", "num", "name"}) {
        pugi::xml_attribute a = row.attribute(name);
        if (!a) continue;
        std::string v = a.value();
        if (dvk::isDecimalKey(v) && v.size() < 9)
            a.set_value(std::to_string(std::stoll(v) + copy * 100000000LL).c_str());
        else
            a.set_value((v + "_" + std::to_string(copy)).c_str());
    }
}

// The sample's rows repeated `times` times in all, each copy with its own keys.
std::string generated(int times) {
    pugi::xml_document doc;
    std::string sample = readSample();
    doc.load_buffer(sample.data(), sample.size());
    pugi::xml_node root = doc.document_element();
    std::vector<pugi::xml_node> groups;
    for (auto g : root.children("Group")) groups.push_back(g);
    for (int copy = 1; copy < times; ++copy) {
        for (auto g : groups) {
            pugi::xml_node added = root.append_copy(g);
            for (auto row : added.children()) rekey(row, copy);
        }
    }
    std::ostringstream out;
    doc.save(out, " ");
    return out.str();
}

const std::string& textOf(int times) {
    static const std::string one = readSample();
    static const std::string ten = generated(10);
    return times == 1 ? one : ten;
}

// One bare parse of `text`, in place in `buffer` (of the text's size). Only
// pugixml's own work is timed: not the copy of the text, nor the document's
// tear-down.
double timedParse(const std::string& text, std::string& buffer) {
    std::copy(text.begin(), text.end(), buffer.begin());
    pugi::xml_document doc;
    auto start = Clock::now();
    benchmark::DoNotOptimize(doc.load_buffer_inplace(buffer.data(), buffer.size()));
    return secondsSince(start);
}

// A database with a help table of its own, as the program gives it one.
struct Database {
    dvk::UserHelpTable helps;
    dvk::GameDatabase db;
    Database() { db.setUserHelps(&helps); }
};

// One load of `text` into an empty database; only the load is timed.
double timedLoad(benchmark::State& state, const std::string& text, Database& database) {
    auto start = Clock::now();
    auto result = database.db.loadFromText(text, "database.local.xml");
    double took = secondsSince(start);
    if (!result.ok) state.SkipWithError(result.error.c_str());
    return took;
}

void BM_BareParse(benchmark::State& state) {
    const std::string& text = textOf(static_cast<int>(state.range(0)));
    std::string buffer(text.size(), '\0');  // reused: the parse works in place
    std::size_t before = allocations.load();
    for (auto _ : state) state.SetIterationTime(timedParse(text, buffer));
    countAllocations(state, before);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_kB"] = static_cast<double>(text.size()) / 1024.0;
}

// The least any reader of the parsed document pays: the parse as the load
// does it, then a look at every row's attribute names and value texts.
void BM_ParseAndVisit(benchmark::State& state) {
    const std::string& text = textOf(static_cast<int>(state.range(0)));
    std::size_t seen = 0;
    for (auto _ : state) {
        pugi::xml_document doc;
        doc.load_buffer(text.data(), text.size());
        for (pugi::xml_node group = doc.document_element().first_child(); group;
             group = group.next_sibling())
            for (pugi::xml_node row = group.first_child(); row; row = row.next_sibling())
                for (pugi::xml_attribute a = row.first_attribute(); a; a = a.next_attribute())
                    seen += std::string_view(a.value()).size() + (a.name()[0] != '\0');
        benchmark::DoNotOptimize(seen);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_kB"] = static_cast<double>(text.size()) / 1024.0;
}

// Counts the rows and attributes it is handed.
struct RowCount : dvk::DatabaseRowSink {
    std::size_t seen = 0;
    void rows(std::span<const dvk::DatabaseRow> run) override {
        for (const dvk::DatabaseRow& row : run) seen += 1 + row.attributes.size();
    }
};

// The load's own reader alone: the scan of the text, each row handed on.
void BM_ScanDatabaseText(benchmark::State& state) {
    const std::string& text = textOf(static_cast<int>(state.range(0)));
    std::size_t before = allocations.load();
    RowCount count;
    for (auto _ : state) {
        dvk::DatabaseXml xml;
        benchmark::DoNotOptimize(xml.read(text, count));
    }
    countAllocations(state, before);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The load alone: the empty database is made, and the filled one torn
// down, outside the time (the tear-down is timed apart below).
void BM_LoadDatabase(benchmark::State& state) {
    const std::string& text = textOf(static_cast<int>(state.range(0)));
    std::size_t rows = 0;
    std::size_t before = allocations.load();
    for (auto _ : state) {
        Database database;
        state.SetIterationTime(timedLoad(state, text, database));
        rows = database.db.rowsRead();
    }
    countAllocations(state, before);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["file_kB"] = static_cast<double>(text.size()) / 1024.0;
    state.counters["rows"] = static_cast<double>(rows);
}

// The load and the bare parse taken in turn, each iteration one of each, so
// that a machine that speeds up or slows down during the run moves both:
// "times_parse" is the load's time over the parse's. Each meets the caches
// the other left, so the parse is slower here than in BM_BareParse, which
// is the baseline at its best.
void BM_LoadAgainstParse(benchmark::State& state) {
    const std::string& text = textOf(static_cast<int>(state.range(0)));
    std::string buffer(text.size(), '\0');
    double parsing = 0;
    double loading = 0;
    for (auto _ : state) {
        parsing += timedParse(text, buffer);
        Database database;
        double took = timedLoad(state, text, database);
        loading += took;
        state.SetIterationTime(took);
    }
    auto n = static_cast<double>(state.iterations());
    state.counters["parse_us"] = parsing / n * 1e6;
    state.counters["times_parse"] = parsing > 0 ? loading / parsing : 0;
}

// The tear-down of a filled database.
void BM_TearDownDatabase(benchmark::State& state) {
    const std::string& text = textOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto database = std::make_unique<Database>();
        timedLoad(state, text, *database);
        auto start = Clock::now();
        database.reset();
        state.SetIterationTime(secondsSince(start));
    }
}

BENCHMARK(BM_BareParse)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParseAndVisit)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ScanDatabaseText)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadDatabase)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadAgainstParse)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TearDownDatabase)->Arg(1)->Arg(10)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Fixed allocator thresholds: glibc otherwise raises its mmap threshold
    // after the first large free, so the first iterations page-fault fresh
    // mappings and the later ones do not.
    mallopt(M_MMAP_THRESHOLD, 64 << 20);
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
    // Both texts are made before any timing, so that no first iteration
    // pays for generating the larger one.
    textOf(1);
    textOf(10);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
