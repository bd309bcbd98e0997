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

#include "BenchHome.h"
#include "game/GameRootView.h"
#include "game/control/GameController.h"
#include "game/control/render/IsoMapObjectSkinRenderManager.h"
#include "game/model/GameDatabase.h"
#include "game/model/InitialGameArea.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "runtime/amf/AMFPacket.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace {

using namespace dvk;
using Clock = std::chrono::steady_clock;

constexpr double kWidth = 1024, kHeight = 768;

const std::vector<std::uint8_t>& replyBytes() {
    static const std::vector<std::uint8_t> bytes = bench::homeReplyBytes();
    return bytes;
}

void loadOnce() {
    bench::loadDatabaseAndArt();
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
        GameObjectManager::getInstance().setActivePlayer(player);
        auto t2 = Clock::now();
        // The controller lays the map out, announces it (the layout's end)
        // and makes the entities.
        auto iso = std::make_shared<GameIsoStage>(kWidth, kHeight);
        root->setIsoStage(iso);
        root->buildLayers(kWidth, kHeight);
        GameController& controller = GameController::getInstance();
        controller.setIsoStage(iso);
        Clock::time_point t3;
        auto announced = controller.events().listen(IGameControl::AREA_MAP_LOAD_COMPLETE,
                                                    [&](Event&) { t3 = Clock::now(); });
        controller.loadPlayerMap(*player);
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
        PlayerMapObjects& objects = controller.objects();
        views = objects.views().size();
        if (!objects.requestedLibraries().empty())
            throw std::runtime_error("a skin library was missing from the art");
        announced.dispose();
        controller.clearManagersAndMap();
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
