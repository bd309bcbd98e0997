// The home map while nothing on it changes: what one display frame costs
// the program (playheads, enter-frame handlers, tweens, drawing what
// changed), as a share of the frame period. Beside it, the same frame drawn
// whole every time, as it was before frames were skipped.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <stdexcept>

#include "game/GameRootView.h"
#include "game/control/GameIsoStage.h"
#include "game/control/HomeMapLayout.h"
#include "game/model/InitialGameArea.h"
#include "game/view/PlaceholderHomeView.h"
#include "runtime/display/Stage.h"
#include "runtime/tween/Tween.h"

namespace {

using namespace dvk;

constexpr double kWidth = 1024, kHeight = 768;

struct HomeMap {
    Stage stage{static_cast<int>(kWidth), static_cast<int>(kHeight)};
    std::shared_ptr<GameRootView> root = std::make_shared<GameRootView>();
    std::shared_ptr<GameIsoStage> iso = std::make_shared<GameIsoStage>(kWidth, kHeight);
    HomeMapLayout layout{*iso};

    HomeMap() {
        stage.addChild(root);
        layout.layout(InitialGameArea::layoutText());
        root->setIsoStage(iso);
        root->buildLayers(kWidth, kHeight);
        auto bar = PlaceholderHomeView::makeStatusBar(kWidth);
        bar->setText(PlaceholderHomeView::statusText({"player", 12, 5000, 500, 500, 100, 21}));
        root->hudContainer->addChild(bar);
        stage.render();
        if (stage.lastRenderStats().drawn < 3)
            throw std::runtime_error("the home map is not drawn");
    }
};

using Clock = std::chrono::steady_clock;

// The time of one frame as a share of the frame period (1 is a whole core).
void reportPeriodShare(benchmark::State& state, Clock::duration spent, double fps) {
    double perFrame =
        std::chrono::duration<double>(spent).count() /
        static_cast<double>(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["period_share"] = perFrame * fps;
}

void BM_IdleHomeMapFrame(benchmark::State& state) {
    HomeMap map;
    Clock::duration spent{};
    for (auto _ : state) {
        auto start = Clock::now();
        map.stage.tick();
        TweenEngine::instance().update();
        benchmark::DoNotOptimize(map.stage.renderChanges());
        spent += Clock::now() - start;
    }
    reportPeriodShare(state, spent, map.stage.frameRate());
}
BENCHMARK(BM_IdleHomeMapFrame)->Unit(benchmark::kMicrosecond);

void BM_HomeMapWholeFrame(benchmark::State& state) {
    HomeMap map;
    Clock::duration spent{};
    for (auto _ : state) {
        auto start = Clock::now();
        map.stage.tick();
        TweenEngine::instance().update();
        benchmark::DoNotOptimize(map.stage.render().get());
        spent += Clock::now() - start;
    }
    reportPeriodShare(state, spent, map.stage.frameRate());
}
BENCHMARK(BM_HomeMapWholeFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
