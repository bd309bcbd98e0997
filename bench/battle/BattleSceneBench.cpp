// The battle scene in one run: a frame of 18 fighters with their bars, four
// rising numbers and a formation skill's strike clip through the scene's
// display tree, against the same pictures (each clip frame rasterised once
// beforehand) painted directly with cairo; and `init` to BATTLE_READY with
// the fighters' libraries already loaded, against building the same tree of
// grid, fighters and bars by hand.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/model/battle/BattleObject.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/view/battle/BattleWorld.h"
#include "game/view/battle/HealthProgressBar.h"
#include "game/view/tooltip/BitmapNumberScrollingTextSprite.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "runtime/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace {

using namespace dvk;

// The fighters take these item ids in turn by cell, so cells 0, 3 and 6 get the first and each
// side fields three of each. Each id has its own .anim library in the list that Scene loads; an id
// added here needs its library there and a change to the `c % 3` in `battle()`.
const char* kKinds[3] = {"910101", "920101", "930102"};

// The order of the members matters. The world is declared after the runtime, the services, the
// stage and the layers, so it is destroyed before them and the plain pointers it got through its
// host stay valid for its whole life.
struct Scene {
    ScopedVirtualRuntime rt;
    GameServices services;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(1250, 650);
    std::shared_ptr<DisplayContainer> layer = std::make_shared<DisplayContainer>();
    std::shared_ptr<DisplayContainer> hud = std::make_shared<DisplayContainer>();
    std::unique_ptr<BattleWorld> world;
    BattleWorldOption option;
    ClipPtr strike;

    Scene() {
        GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                              "/assets/database.local.xml");
        for (const char* lib : {"/ui.json", "/icons.json", "/anim/pet/p910101.anim",
                                "/anim/pet/p920101.anim", "/anim/pet/p930102.anim"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + lib);
        BitmapTextFactory::setAtlasFolder(std::string(DVK_ART_DIR) + "/digits");
        auto player = std::make_shared<Player>();
        GameObjectManager::getInstance().setActivePlayer(player);
        stage->addChild(layer);
        stage->addChild(hud);
        // The host carries raw pointers only; Scene keeps the ownership of the stage and both
        // containers.
        BattleWorldHost host;
        host.stage = stage.get();
        host.battleLayer = layer.get();
        host.hud = hud.get();
        world = std::make_unique<BattleWorld>(std::move(host));
        layer->addChild(world->view());
        option.battletype = BattleWorldOption::PILLAGE;
        // The position string names the nine cells 0 to 8, to match the nine slots that `battle()`
        // fills on each side. Both formations of the option are set to it, so no fighter is left
        // without a cell.
        ZhenXing all;
        all.id = 1;
        all.position = "0,1,2,3,4,5,6,7,8";
        option.playerZhengxing = option.zhengxing = all;
        option.invadingBattleInfo = Value::object();
    }
    // Gives a copy of the stored option with newly made pets, so two calls share no army. The
    // copy's own pets are shared pointers: a caller that keeps one option and passes it repeatedly
    // reuses the same 18 pets.
    BattleWorldOption battle() const {
        BattleWorldOption o = option;
        o.playerBattles.resize(9);
        o.enemyBattles.resize(9);
        for (int c = 0; c < 9; ++c) {
            for (auto* army : {&o.playerBattles, &o.enemyBattles}) {
                auto pet = std::make_shared<PlayerPet>();
                // Slot c of the army is cell c; cell 4, for example, takes index 4 % 3 = 1, which
                // is "920101".
                pet->setItemid(kKinds[c % 3]);
                (*army)[static_cast<std::size_t>(c)] = pet;
            }
        }
        return o;
    }
    // The playing frame: the fighters in their idle clips with their bars,
    // four numbers and the formation strike on the enemy's grid.
    void setUpFrame() {
        world->init(battle());
        for (const auto* side : {&world->playerBattleCharacters(), &world->enemyBattleCharacters()})
            for (const auto& f : *side) {
                // A fighter may have no bar, hence the test. The bars are shown here by hand, so
                // that they belong to the picture from the first frame.
                if (f->healthBar()) f->healthBar()->setVisible(true);
            }
        for (int n = 0; n < 4; ++n) {
            auto number = std::make_shared<BitmapNumberScrollingTextSprite>();
            // Gives "-100", "-137", "-174" and "-211", in type1 and type2 by turns, each 60 to the
            // right of and 20 below the one before.
            number->addBitmapTextString("-" + std::to_string(100 + n * 37),
                                        n % 2 ? "type2" : "type1");
            number->setX(600 + n * 60);
            number->setY(300 + n * 20);
            hud->addChild(number);
        }
        // The clip is kept in `strike` because `rasterise` later steps through its frames.
        strike = world->effectClip("zf1_attacked");
        strike->setX(1000);
        strike->setY(350);
        world->mainContainerSprite().addChild(strike);
        strike->gotoAndPlay(1);
        // One frame is run and drawn before the timing starts, so work done only on a first tick
        // or first drawing stays out of the measured loop.
        stage->tick();
        stage->render();
    }
};

Scene& scene() {
    // Made on the first call and then shared by the benchmarks of this program. Whatever one of
    // them leaves on the stage is still there for the next, so each sets up or disposes the battle
    // itself before it measures.
    static Scene s;
    return s;
}

void BM_SceneFrameThroughTree(benchmark::State& state) {
    Scene& s = scene();
    s.setUpFrame();
    for (auto _ : state) {
        // The tick comes before the drawing, so each pass draws the state that its own tick has
        // produced.
        s.stage->tick();
        benchmark::DoNotOptimize(s.stage->render().get());
    }
    state.SetLabel("18 fighters, bars, 4 numbers, a formation clip");
}
BENCHMARK(BM_SceneFrameThroughTree)->Unit(benchmark::kMicrosecond);

// A leaf of the picture: its frames (one for a still part) at their places.
struct Part {
    // `frames` and `places` run in parallel: frame i is painted at place i. A part needs at least
    // one frame, since the painter takes the frame number modulo their count.
    std::vector<BitmapDataPtr> frames;
    std::vector<Point> places;
};

// Draws `obj` as it stands on the stage into a bitmap of its own and returns the bitmap's stage
// position in `at`. The edges are rounded outwards to whole pixels: bounds from 10.4 to 20.2 give
// a left edge of 10 and a width of 21 - 10 = 11. Empty bounds still give a bitmap of one pixel.
BitmapDataPtr onPixels(const DisplayObject& obj, const Stage& stage, Point& at) {
    Rect r = obj.getBounds(&stage);
    at = {std::floor(r.x), std::floor(r.y)};
    auto bmp = BitmapData::create(std::max(1, int(std::ceil(r.right()) - at.x)),
                                  std::max(1, int(std::ceil(r.bottom()) - at.y)));
    // The object's full stage matrix applies first and the shift second, which brings the stage
    // point `at` to the bitmap's corner.
    bmp->draw(obj, Matrix::translation(-at.x, -at.y) * obj.concatenatedMatrix());
    return bmp;
}

// The fighters' clips and bars, the strike's frames, the numbers and the
// energy bar, in drawing order.
std::vector<Part> rasterise(Scene& s) {
    std::vector<Part> parts;
    auto still = [&](const DisplayObject& o) {
        Part p;
        Point at;
        p.frames.push_back(onPixels(o, *s.stage, at));
        p.places.push_back(at);
        parts.push_back(std::move(p));
    };
    // Frames count from 1, so frame n lands at index n - 1. The bounds are taken anew after each
    // `gotoAndStop`, as the frames may differ in size and place. The clip is set playing again at
    // the end, because it still belongs to the live scene.
    auto clip = [&](const ClipPtr& c) {
        Part p;
        for (int n = 1; n <= c->totalFrames(); ++n) {
            c->gotoAndStop(n);
            Point at;
            p.frames.push_back(onPixels(*c, *s.stage, at));
            p.places.push_back(at);
        }
        c->gotoAndPlay(1);
        parts.push_back(std::move(p));
    };
    for (const auto* side : {&s.world->playerBattleCharacters(), &s.world->enemyBattleCharacters()})
        for (const auto& f : *side)
            if (f->clip()) clip(f->clip());
    // The bars get a second pass over both sides, so that they are painted after the last
    // fighter's clip and lie on top of it.
    for (const auto* side : {&s.world->playerBattleCharacters(), &s.world->enemyBattleCharacters()})
        for (const auto& f : *side)
            if (f->healthBar()) still(*f->healthBar());
    clip(s.strike);
    for (int i = 0; i < s.hud->numChildren(); ++i) still(*s.hud->getChildAt(i));
    return parts;
}

void BM_SceneFrameDirectCairo(benchmark::State& state) {
    Scene& s = scene();
    // The set-up must come before `rasterise`, which reads the fighters, the strike and the
    // numbers it makes. The parts are static: the library may call this function several times to
    // settle the iteration count, and the pictures are made only on the first call.
    s.setUpFrame();
    static std::vector<Part> parts = rasterise(s);
    auto frame = BitmapData::create(1250, 650);
    std::size_t n = 0;
    for (auto _ : state) {
        cairo_t* cr = cairo_create(frame->surface());
        cairo_set_source_rgb(cr, 0, 0, 0);
        cairo_paint(cr);
        for (const Part& p : parts) {
            // One counter drives the parts and each wraps at its own length: at n = 25 a clip of
            // 10 frames shows index 5, and a still part, with one frame, shows index 0.
            const std::size_t i = n % p.frames.size();
            cairo_set_source_surface(cr, p.frames[i]->surface(), p.places[i].x, p.places[i].y);
            cairo_paint(cr);
        }
        cairo_destroy(cr);
        ++n;
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetLabel("the same pictures");
}
BENCHMARK(BM_SceneFrameDirectCairo)->Unit(benchmark::kMicrosecond);

void BM_InitToReadyCached(benchmark::State& state) {
    Scene& s = scene();
    // The option and its pets are made before the loop, so their cost is not part of the measured
    // time.
    const BattleWorldOption o = s.battle();
    int readies = 0;
    auto h = s.world->listen(IBattleWorldService::BATTLE_READY, [&](Event&) { ++readies; });
    for (auto _ : state) {
        // The battle of the pass before, or of an earlier benchmark, is cleared first; this
        // clearing is inside the measured time.
        s.world->dispose();
        s.world->init(o);
    }
    // One BATTLE_READY is expected per pass. If the count differs, an `init` did not reach
    // readiness as assumed and the run is reported as an error instead of a time.
    if (readies != static_cast<int>(state.iterations())) state.SkipWithError("not ready");
    state.SetLabel("18 fighters");
}
BENCHMARK(BM_InitToReadyCached)->Unit(benchmark::kMicrosecond);

// The same tree made directly: the grid, 18 fighters with their bars on the
// stage.
class HandScene : public IBattleScene {
public:
    explicit HandScene(Stage& stage) {
        main = std::make_shared<DisplayContainer>();
        characters = std::make_shared<DisplayContainer>();
        stage.addChild(main);
    }
    // Replaces the previous tree. The new grid is in place before the first fighter is made,
    // because the fighters get this scene and it finds their cells by name in `grid`. The grid
    // symbol comes from the ui library, so `scene()` must have run before.
    void build(const BattleWorldOption& o) {
        main->removeChildren();
        characters->removeChildren();
        fighters.clear();
        grid = std::dynamic_pointer_cast<DisplayContainer>(
            SymbolRegistry::global().create("BattleGrid"));
        // The grid is there for the places of its cells and is not drawn.
        grid->setVisible(false);
        main->addChild(grid);
        main->addChild(characters);
        for (int side = 0; side < 2; ++side)
            for (int c = 0; c < 9; ++c) {
                // Side 0 is the player's army and side 1 the enemy's; c is both the slot in the
                // army and the fighter's cell.
                const auto& pet =
                    (side ? o.enemyBattles : o.playerBattles)[static_cast<std::size_t>(c)];
                auto model = std::make_shared<BattleObject>(
                    pet, side ? BattleObject::ENEMY : BattleObject::PLAYER, 1, o);
                model->setHealth(model->petHealth());
                model->ceilIndex = c;
                auto f = std::make_shared<BattleCharacter>(model, *this);
                characters->addChild(f);
                fighters.push_back(f);
            }
    }
    DisplayObjectPtr getPlayerCeil(int i) override {
        return grid->getChildByName("grid" + std::to_string(i));
    }
    DisplayObjectPtr getEnemyCeil(int i) override {
        // The enemy's cells carry a prefix: cell 4 is "right_grid4" here and "grid4" on the
        // player's side.
        return grid->getChildByName("right_grid" + std::to_string(i));
    }
    DisplayContainer& mainContainerSprite() override { return *main; }
    DisplayContainer& characterContainer() override { return *characters; }
    void sortDepthByCeil() override {}
    const BattleOrderView& currentBattleOrder() const override { return order; }
    void dealHealthAndReward(BattleCharacter&, std::int32_t, const std::string&) override {}
    void attackedSoldierBeAttacked(BattleCharacter&, const std::string&, std::int32_t) override {}
    void dealCritSkill(std::int32_t, bool) override {}
    void checkIsRoundOver(BattleCharacter&) override {}
    void onAttackFadeOutOVer() override {}
    void shake() override {}

    std::shared_ptr<DisplayContainer> main, characters, grid;
    std::vector<std::shared_ptr<BattleCharacter>> fighters;
    BattleOrderView order;
};

void BM_BuildTreeByHand(benchmark::State& state) {
    Scene& s = scene();
    // Takes down the world's own battle, so that its fighters are not on the shared stage beside
    // the hand-made ones.
    s.world->dispose();
    const BattleWorldOption o = s.battle();
    HandScene hand(*s.stage);
    for (auto _ : state) {
        // The fighters are disposed before `build` drops them. On the first pass the list is empty
        // and this does nothing.
        for (auto& f : hand.fighters) f->dispose();
        hand.build(o);
    }
    for (auto& f : hand.fighters) f->dispose();
    // The stage outlives this function and would otherwise keep holding the container.
    hand.main->removeFromParent();
    state.SetLabel("18 fighters");
}
BENCHMARK(BM_BuildTreeByHand)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
