// Filling the arena screen from a full "getPVPInfo" reply (ten top rows,
// four opponents; made, filled and drawn) against building the same display
// tree by hand in the same run; and the countdown's text rewrites over 60
// frames of one running second, counted.

#include <benchmark/benchmark.h>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/MapConfig.h"
#include "game/view/components/ui/VBox.h"
#include "game/view/popup/battle/ArenaPopup.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

// The state the three benchmarks share. Members are constructed in this order and destroyed in
// reverse, so the runtime exists before the services, the stage and the layer, and outlives them.
struct World {
    ScopedVirtualRuntime runtime;
    GameServices context;
    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<Sprite>();
    Value reply;

    World() {
        GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                              "/assets/database.local.xml");
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        // The tree built by hand writes some of these texts as literals ("Arena", "Rank", "Fights
        // left"), so a change here has to be made there too.
        AppConfig::text.populate(
            "Arena=Arena\nArenaTop=Rank\nLevel=Level\nCurrentRank=Your rank\n"
            "TheArenaRewards=Reward\nArenaTime=Settles in\nChallengingTimes=Fights left\n");
        MapConfig::getInstance().populate({{"assets_url", "/assets/"}});
        GameObjectManager::getInstance().setActivePlayer(std::make_shared<Player>());
        stage.addChild(layer);
        // Ranks run on without a gap: 1 to 10 in the top list, 11 to 14 for the opponents, 15 for
        // the user.
        Value top = Value::array(), rank = Value::array();
        for (int i = 1; i <= 10; ++i)
            top.push(Value::object({{"rank", i}, {"gameuid", std::to_string(i)}, {"level", i}}));
        for (int i = 11; i <= 14; ++i)
            rank.push(
                Value::object({{"rank", i}, {"gameuid", std::to_string(i)}, {"photourl", ""}}));
        // Milliseconds to seconds, the unit of both times in the reply; submit_time lies one hour
        // ahead.
        const double now = DateUtil::getDatabaseMillisForRightNow() / 1000;
        reply = Value::object({{"topRank", top},
                               {"rank", rank},
                               {"userRank", Value::object({{"rank", 15}})},
                               {"pvpInfo", Value::object({{"allow_enter_count", 5},
                                                          {"today_enter_count", 1},
                                                          {"last_enter_time", now}})},
                               {"submit_time", now + 3600}});
    }
};

// Built on the first call, which each benchmark makes before its timed loop, so loading is not
// measured. Later callers find the virtual clock where the earlier ones left it.
World& world() {
    static World w;
    return w;
}

void BM_FillArena(benchmark::State& state) {
    World& w = world();
    for (auto _ : state) {
        // A new popup each time, so creation, filling, one drawn frame and disposal are all in the
        // measured time.
        auto arena = Popup::create<ArenaPopup>();
        arena->updateInfo(w.reply);
        w.layer->addChild(arena);
        w.runtime.advance(30);
        w.stage.tick();
        benchmark::DoNotOptimize(w.stage.render());
        // The layer has to be empty again before the next iteration, or each frame would also draw
        // the popups left from earlier ones.
        arena->removeFromParent();
        arena->dispose();
    }
}

// The clip must have a TextField child of that name, because the result is used unchecked.
void setText(const ClipPtr& clip, const char* name, const std::string& text) {
    clip->getChild<TextField>(name)->setText(text);
}

// The same tree: background, title and close pictures, the top list with ten
// rows of three fields, four opponent panels in a column, the reward and the
// count panels with their texts.
void BM_SameTreeByHand(benchmark::State& state) {
    World& w = world();
    auto& reg = SymbolRegistry::global();
    // Stopping at frame 1 gives each clip a fixed picture.
    auto clip = [&reg](const char* name) {
        auto c = reg.createClip(name);
        c->gotoAndStop(1);
        return c;
    };
    for (auto _ : state) {
        auto root = std::make_shared<Sprite>();
        auto bg = clip(ArenaPopup::BACKGROUND);
        bg->setCacheAsBitmap(true);
        root->addChild(bg);
        auto title = clip(ArenaPopup::TITLE);
        setText(title, "TitleText", "Arena");
        root->addChild(title);
        root->addChild(clip(ArenaPopup::CLOSE));
        auto top = clip(ArenaPopup::TOP_LIST);
        setText(top, "TitleText", "Rank");
        // Row i and field f give the place: the last field, i = 9 and f = 2, sits at 190, 242.
        // Boxes of 80 x 20 on steps of 90 and 22 leave gaps of 10 and 2.
        for (int i = 0; i < 10; ++i)
            for (int f = 0; f < 3; ++f) {
                auto field = std::make_shared<TextField>();
                field->setFormat(top->getChild<TextField>("TitleText")->format());
                field->setBoxSize(80, 20);
                field->setPosition(10 + f * 90, 44 + i * 22);
                field->setText("Rank:" + std::to_string(i + 1));
                top->addChild(field);
            }
        root->addChild(top);
        // The panels get no position here; their ranks 11 to 14 match the opponents in World's
        // reply.
        auto box = std::make_shared<VBox>(3);
        for (int i = 0; i < 4; ++i) {
            auto panel = clip(ArenaPopup::RANK_PANEL);
            setText(panel, "t1", "Rank:" + std::to_string(11 + i));
            setText(panel, "t2", "ID:" + std::to_string(11 + i));
            box->addChild(panel);
        }
        root->addChild(box);
        auto reward = clip(ArenaPopup::REWARD_PANEL);
        // Each field shows its own name, as only the presence of a text matters here.
        for (const char* t : {"t1", "t2", "t3", "t4", "t5", "t6"}) setText(reward, t, t);
        root->addChild(reward);
        auto count = clip(ArenaPopup::COUNT_PANEL);
        setText(count, "t1", "Fights left");
        // Matches the reply's counts: 5 allowed less 1 used.
        setText(count, "t2", "4");
        root->addChild(count);
        w.layer->addChild(root);
        // The same advance, tick and render as in BM_FillArena, so the two times differ by how the
        // tree is made and taken down, not by the frame steps.
        w.runtime.advance(30);
        w.stage.tick();
        benchmark::DoNotOptimize(w.stage.render());
        root->removeFromParent();
    }
}

// 60 frames of 1000/60 ms each: the clock text changes once or twice, not
// 60 times.
void BM_CountdownSecond(benchmark::State& state) {
    World& w = world();
    auto arena = Popup::create<ArenaPopup>();
    // A settlement a month away, so the clock runs through every iteration.
    Value far = w.reply.clone();
    // Set on a clone, so the shared reply keeps its own time. 30 * 86400 adds 2592000 seconds, and
    // each iteration uses up one.
    far.set("submit_time", far["submit_time"].toNumber() + 30 * 86400);
    arena->updateInfo(far);
    w.layer->addChild(arena);
    double rewrites = 0, seconds = 0;
    for (auto _ : state) {
        // Only the difference over the 60 frames is counted, which leaves out rewrites made by
        // updateInfo or by earlier iterations.
        const int before = arena->countdownRewrites();
        for (int i = 0; i < 60; ++i) {
            // The division must be in floating point: 1000 / 60 in integers is 16, and 60 such
            // frames would make 960 ms instead of a second.
            w.runtime.advance(1000.0 / 60);
            w.stage.tick();
        }
        rewrites += arena->countdownRewrites() - before;
        seconds += 1;
    }
    // An average per virtual second, not per second of real time.
    state.counters["rewrites_per_second"] = rewrites / seconds;
    // The library may call this function several times while it settles the iteration count, and
    // each call adds its own popup to the shared layer.
    arena->removeFromParent();
    arena->dispose();
}

// The time reported for BM_CountdownSecond covers 60 frames without drawing, so it does not
// compare with the other two.
BENCHMARK(BM_SameTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FillArena)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CountdownSecond)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
