// One battle frame of 18 fighters (nine a side) in their attack and hit clips
// with their health bars, through the display tree (playheads, the fighters'
// frame handling, drawing), against the same bitmaps (each clip frame and
// bar rasterised once beforehand) painted directly with cairo, in one run.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "game/model/battle/BattleObject.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPet.h"
#include "game/view/battle/BattleCharacter.h"
#include "game/view/battle/HealthProgressBar.h"
#include "game/view/battle/IBattleScene.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace {

using namespace dvk;

// The scene around the fighters: two grids of cells, the two layers and no
// blow (the clips play without dealing hits).
class BenchScene : public IBattleScene {
public:
    BenchScene() : stage(std::make_shared<Stage>(1250, 650)) {
        characters = std::make_shared<DisplayContainer>();
        main = std::make_shared<DisplayContainer>();
        stage->addChild(main);
        main->addChild(characters);
        for (int i = 0; i < 9; ++i) {
            player.push_back(cell(180 + (i % 3) * 110, 260 + (i / 3) * 110));
            enemy.push_back(cell(760 + (i % 3) * 110, 260 + (i / 3) * 110));
        }
    }
    DisplayObjectPtr getPlayerCeil(int i) override { return player.at(i); }
    DisplayObjectPtr getEnemyCeil(int i) override { return enemy.at(i); }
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

    std::shared_ptr<Stage> stage;
    std::shared_ptr<DisplayContainer> characters, main;
    std::vector<DisplayObjectPtr> player, enemy;
    BattleOrderView order;

private:
    DisplayObjectPtr cell(double x, double y) {
        auto s = std::make_shared<Shape>();
        s->setX(x);
        s->setY(y);
        return s;
    }
};

struct Battle {
    BenchScene scene;
    std::vector<std::shared_ptr<BattleCharacter>> fighters;
    const char* kinds[3] = {"910101", "920101", "930102"};

    Battle() {
        GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                              "/assets/database.local.xml");
        for (const char* lib : {"/ui.json", "/icons.json", "/anim/pet/p910101.anim",
                                "/anim/pet/p920101.anim", "/anim/pet/p930102.anim"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + lib);
        for (int side = 0; side < 2; ++side)
            for (int c = 0; c < 9; ++c) {
                auto pet = std::make_shared<PlayerPet>();
                pet->setItemid(kinds[c % 3]);
                auto model = std::make_shared<BattleObject>(
                    pet, side ? BattleObject::ENEMY : BattleObject::PLAYER, 1, BattleWorldOption{});
                model->setHealth(model->petHealth() * 0.7);
                model->ceilIndex = c;
                auto f = std::make_shared<BattleCharacter>(model, scene);
                scene.characters->addChild(f);
                fighters.push_back(f);
            }
        scene.stage->tick();
        restate();
    }
    // Attack clips on one side, hit clips on the other, bars shown.
    void restate() {
        for (std::size_t i = 0; i < fighters.size(); ++i) {
            auto& f = fighters[i];
            const bool attack = i < 9;
            const std::string want = attack ? BattleObject::ATTACK : BattleObject::ATTACKED;
            if (f->state() == want) continue;
            f->setState(want, f->ceil(), 0);
            if (f->healthBar()) f->healthBar()->setVisible(true);
        }
    }
};

Battle& battle() {
    static Battle b;
    return b;
}

void BM_BattleFrameThroughTree(benchmark::State& state) {
    Battle& b = battle();
    for (auto _ : state) {
        b.scene.stage->tick();
        benchmark::DoNotOptimize(b.scene.stage->render().get());
        state.PauseTiming();
        b.restate();
        state.ResumeTiming();
    }
    state.SetLabel("18 fighters with bars");
}
BENCHMARK(BM_BattleFrameThroughTree)->Unit(benchmark::kMicrosecond);

// The pictures of one fighter: every frame of its clip and its bar, each at
// its place on the stage.
struct Painted {
    std::vector<BitmapDataPtr> frames;
    std::vector<Point> framePlaces;
    BitmapDataPtr bar;
    Point barPlace;
};

// `obj` drawn as it shows on the stage into a bitmap of the whole pixels it
// covers, placed at `at` (whole pixels, as the tree places its bitmaps).
BitmapDataPtr onPixels(const DisplayObject& obj, Battle& b, Point& at) {
    Rect r = obj.getBounds(b.scene.stage.get());
    at = {std::floor(r.x), std::floor(r.y)};
    auto bmp = BitmapData::create(std::max(1, int(std::ceil(r.right()) - at.x)),
                                  std::max(1, int(std::ceil(r.bottom()) - at.y)));
    bmp->draw(obj, Matrix::translation(-at.x, -at.y) * obj.concatenatedMatrix());
    return bmp;
}

std::vector<Painted> rasterise(Battle& b) {
    std::vector<Painted> out;
    for (auto& f : b.fighters) {
        Painted p;
        ClipPtr clip = f->clip();
        for (int n = 1; clip && n <= clip->totalFrames(); ++n) {
            clip->gotoAndStop(n);
            Point at;
            p.frames.push_back(onPixels(*clip, b, at));
            p.framePlaces.push_back(at);
        }
        if (clip) clip->gotoAndPlay(1);
        if (auto bar = f->healthBar()) p.bar = onPixels(*bar, b, p.barPlace);
        out.push_back(std::move(p));
    }
    return out;
}

// One frame painted directly: each fighter's clip frame `frameOf(fighter)`
// (0-based) and its bar.
template <class FrameOf>
void paintDirect(cairo_t* cr, const std::vector<Painted>& painted, FrameOf frameOf) {
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_paint(cr);
    for (std::size_t f = 0; f < painted.size(); ++f) {
        const Painted& p = painted[f];
        if (!p.frames.empty()) {
            std::size_t i = frameOf(f) % p.frames.size();
            cairo_set_source_surface(cr, p.frames[i]->surface(), p.framePlaces[i].x,
                                     p.framePlaces[i].y);
            cairo_paint(cr);
        }
        if (p.bar) {
            cairo_set_source_surface(cr, p.bar->surface(), p.barPlace.x, p.barPlace.y);
            cairo_paint(cr);
        }
    }
}

// A fair race: the tree's picture of the fighters' current frames is the
// direct painting of the same frames, byte for byte.
bool sameAsTree(Battle& b, const std::vector<Painted>& painted) {
    b.restate();
    const BitmapDataPtr& tree = b.scene.stage->render();
    auto direct = BitmapData::create(tree->width(), tree->height());
    cairo_t* cr = cairo_create(direct->surface());
    paintDirect(cr, painted, [&](std::size_t f) {
        return static_cast<std::size_t>(b.fighters[f]->clip()->currentFrame() - 1);
    });
    cairo_destroy(cr);
    cairo_surface_flush(tree->surface());
    cairo_surface_flush(direct->surface());
    const int stride = cairo_image_surface_get_stride(tree->surface());
    return stride == cairo_image_surface_get_stride(direct->surface()) &&
           std::equal(cairo_image_surface_get_data(tree->surface()),
                      cairo_image_surface_get_data(tree->surface()) + stride * tree->height(),
                      cairo_image_surface_get_data(direct->surface()));
}

void BM_BattleFrameDirectCairo(benchmark::State& state) {
    static std::vector<Painted> painted = rasterise(battle());
    if (!sameAsTree(battle(), painted)) {
        state.SkipWithError("the tree and the direct painting differ");
        return;
    }
    auto frame = BitmapData::create(1250, 650);
    std::size_t n = 0;
    for (auto _ : state) {
        cairo_t* cr = cairo_create(frame->surface());
        paintDirect(cr, painted, [n](std::size_t) { return n; });
        cairo_destroy(cr);
        ++n;
        benchmark::DoNotOptimize(frame.get());
    }
    state.SetLabel("18 fighters with bars");
}
BENCHMARK(BM_BattleFrameDirectCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
