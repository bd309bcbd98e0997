// From the bytes of a LoadGame reply holding 300 placed objects to the first
// frame of the home map drawn, beside the bare AMF decode of the same bytes.
// The counters split one run into its stages (microseconds each): decode,
// player (the model filled from the reply), layout (the home island laid
// out on a new stage), entities (the objects' views made and placed) and
// frame (the first frame drawn); `ratio` is the whole over the bare decode
// of the same bytes, warm, timed in the same run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "game/GameRootView.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/HomeMapLayout.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/model/GameDatabase.h"
#include "game/model/InitialGameArea.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace {

using namespace dvk;
using Clock = std::chrono::steady_clock;

constexpr int kSide = 24;
constexpr double kWidth = 1024, kHeight = 768;

// A grown player's home: 56 finished buildings of the sample's 2 x 2 kinds,
// then roads, walls, trees, flags and garbage on the free tiles: 300 objects.
std::vector<std::uint8_t> homeReplyBytes() {
    const char* kinds[] = {"210001", "220001", "220007", "220010"};
    const char* products[] = {"320003", "320001", "320010", "320011"};
    std::set<std::pair<int, int>> taken;
    int dataid = 1000;
    Value buildings = Value::array();
    for (int y = 0; y + 2 <= 21; y += 3)
        for (int x = 0; x + 2 <= kSide; x += 3) {
            int k = static_cast<int>(buildings.size()) % 4;
            buildings.push(Value::object({{"dataid", ++dataid},
                                          {"itemid", kinds[k]},
                                          {"iso_x", x},
                                          {"iso_y", y},
                                          {"direction", "SW"},
                                          {"level", 1},
                                          {"construct_step", k == 0   ? 3
                                                             : k == 1 ? 3
                                                                      : 2},
                                          {"product_id", products[k]},
                                          {"updatetime", 1767225600}}));
            for (int i = 0; i < 2; ++i)
                for (int j = 0; j < 2; ++j) taken.insert({x + i, y + j});
        }
    Value roadWalls = Value::array(), props = Value::array(), garbages = Value::array();
    int placed = static_cast<int>(buildings.size());
    for (int y = 0; y < kSide && placed < 300; ++y)
        for (int x = 0; x < kSide && placed < 300; ++x) {
            if (taken.count({x, y})) continue;
            int n = placed++ % 10;
            Value o = Value::object({{"dataid", ++dataid},
                                     {"itemid", ""},
                                     {"iso_x", x},
                                     {"iso_y", y},
                                     {"direction", "SW"}});
            if (n < 6) {
                o.set("itemid", n < 4 ? "230001" : "240001");
                roadWalls.push(o);
            } else if (n < 8) {
                o.set("itemid", n == 6 ? "260001" : "260002");
                props.push(o);
            } else {
                o.set("itemid", n == 8 ? "250001" : "600001");
                garbages.push(o);
            }
        }
    if (placed != 300) throw std::runtime_error("the home holds fewer than 300 objects");
    Value userMap = Value::array();
    for (int i = 0; i < 9; ++i)
        userMap.push(Value::object({{"iso_x", (i % 3) * 8}, {"iso_y", (i / 3) * 8}}));
    Value player = Value::object({{"uid", "bench-user"},
                                  {"uname", "bench"},
                                  {"gameuid", "2"},
                                  {"coin", 123456},
                                  {"exp", 900},
                                  {"points", 321},
                                  {"wood", 5000},
                                  {"essence", 4000},
                                  {"population", 120},
                                  {"populationmax", 200},
                                  {"power", 20},
                                  {"pwupdatetime", 1767225000},
                                  {"selfore", "ruby"},
                                  {"user_map", userMap},
                                  {"buildings", buildings},
                                  {"props", props},
                                  {"road_walls", roadWalls},
                                  {"pets", Value::array()},
                                  {"garbages", garbages}});
    Value entry = Value::object({{"status", 1}, {"data", player}});
    Value body =
        Value::object({{"metadata", Value::object()}, {"response", Value::array({entry})}});
    amf::AMFPacket p;
    p.messages.push_back({"/0/onResult", "null", body});
    return p.encode();
}

const std::vector<std::uint8_t>& replyBytes() {
    static const std::vector<std::uint8_t> bytes = homeReplyBytes();
    return bytes;
}

// The sample database and every map skin the generated art holds, loaded
// once, as a warm library cache would have them.
void loadOnce() {
    static bool done = [] {
        auto& gom = GameObjectManager::getInstance();
        if (!gom.load(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").ok)
            throw std::runtime_error("the sample database did not load");
        for (const char* library : {"ui.json", "map.json", "entities.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/" + library);
        for (const char* folder : {"building", "prop", "others"})
            for (const auto& f :
                 std::filesystem::directory_iterator(std::string(DVK_ART_DIR) + "/" + folder))
                if (f.path().extension() == ".anim")
                    SymbolRegistry::global().load(f.path().string());
        return true;
    }();
    (void)done;
}

const Value& replyData(const amf::AMFPacket& p) {
    return p.messages.at(0).body["response"][0]["data"];
}

double micros(Clock::duration d) {
    return std::chrono::duration<double, std::micro>(d).count();
}

// The baseline: the bare decode of the reply's bytes.
void BM_LoadGameReplyDecode(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(amf::AMFPacket::decode(replyBytes()));
    state.counters["bytes"] = static_cast<double>(replyBytes().size());
}
BENCHMARK(BM_LoadGameReplyDecode)->Unit(benchmark::kMicrosecond);

// The reply's bytes to the first frame, each stage timed on its own; what
// is built is torn down outside the timed stages.
void BM_LoadGameReplyToFirstFrame(benchmark::State& state) {
    loadOnce();
    // The bare decode of the same bytes, warm, as the baseline.
    constexpr int kBaselineRuns = 200;
    auto b0 = Clock::now();
    for (int i = 0; i < kBaselineRuns; ++i)
        benchmark::DoNotOptimize(amf::AMFPacket::decode(replyBytes()));
    const double bareDecode = micros(Clock::now() - b0) / kBaselineRuns;
    Clock::duration stage[5] = {};
    std::size_t views = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = std::make_unique<Stage>(static_cast<int>(kWidth), static_cast<int>(kHeight));
        auto root = std::make_shared<GameRootView>();
        screen->addChild(root);
        state.ResumeTiming();

        auto t0 = Clock::now();
        auto packet = amf::AMFPacket::decode(replyBytes());
        auto t1 = Clock::now();
        auto player = std::make_shared<Player>();
        GameDatabase::applyProperties(*player, replyData(packet));
        player->setUserLevelAndMaxEnergy(player->exp);
        auto t2 = Clock::now();
        auto iso = std::make_shared<GameIsoStage>(kWidth, kHeight);
        HomeMapLayout layout{*iso};
        layout.layout(InitialGameArea::layoutText());
        root->setIsoStage(iso);
        root->buildLayers(kWidth, kHeight);
        auto t3 = Clock::now();
        PlayerMapObjects objects(iso->gameMap());
        objects.create(*player);
        auto t4 = Clock::now();
        screen->tick();
        benchmark::DoNotOptimize(screen->render().get());
        auto t5 = Clock::now();

        stage[0] += t1 - t0;
        stage[1] += t2 - t1;
        stage[2] += t3 - t2;
        stage[3] += t4 - t3;
        stage[4] += t5 - t4;
        state.PauseTiming();
        views = objects.views().size();
        if (!objects.requestedLibraries().empty())
            throw std::runtime_error("a skin library was missing from the art");
        objects.clear();
        layout.clearManagersAndMap();
        root.reset();
        screen.reset();
        state.ResumeTiming();
    }
    double n = static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    const char* names[] = {"decode_us", "player_us", "layout_us", "entities_us", "frame_us"};
    double total = 0;
    for (int i = 0; i < 5; ++i) {
        state.counters[names[i]] = micros(stage[i]) / n;
        total += micros(stage[i]) / n;
    }
    state.counters["bare_decode_us"] = bareDecode;
    state.counters["ratio"] = total / std::max(1e-9, bareDecode);
    state.counters["objects"] = static_cast<double>(views);
}
BENCHMARK(BM_LoadGameReplyToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
