// The equipment screen with 40 pieces in its bag and two worn:
// - a drag step (the pointer's move, the drag image following it, the
//   cell's glow, the frame drawn) against moving a bare bitmap of the same
//   size in the same tree and drawing it;
// - opening it (lists rebuilt, grid and slots filled, laid out and drawn)
//   against building the same display tree by hand;
// - a thousand drags from the grid released over it, counting the bytes of
//   the drag images still alive afterwards against those one drag leaves.
// The pictures come from the generated art at once.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "FormationBenchSupport.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerEquipment.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/gui/shop/EquipmentPanel.h"
#include "game/view/popup/EquipmentPopup.h"
#include "game/view/popup/PopupManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

using bench::ArtPictures;

// The one setting all benchmarks here share, because the screen and the managers it fills are
// singletons. The load service and the screen's host receive plain pointers to its members, so it
// must outlive every picture load and every use of the screen.
struct World {
    ScopedVirtualRuntime runtime;
    GameServices context;
    ArtPictures pictures;
    Stage stage{1280, 960};
    SpritePtr popups = std::make_shared<Sprite>();
    SpritePtr cursor = std::make_shared<Sprite>();

    World() {
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        // No benchmark state exists yet to carry an error, so a missing database ends the program.
        if (!r.ok) std::abort();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        AppConfig::text.populate("equipmentTitle=Equipment\nguiEquipmentButton=Equip\n");
        MapConfig::getInstance().populate(
            {{"assets_url", "/assets/"}, {"pet_assets_url", "/assets/pet/$.anim"}});
        // Set before the screen is shown or any Image is made, so every picture request goes to
        // ArtPictures and is answered at once.
        Image::setLoadService(&pictures);
        auto player = std::make_shared<Player>();
        player->setLevel(20);
        for (const char* kind : {"910101", "940101", "920101"}) {
            auto pet = std::make_shared<PlayerPet>();
            pet->setItemid(kind);
            player->pets().push_back(pet);
        }
        const char* items[] = {"812001", "813001", "814001", "811001"};
        // Pieces 0 and 1 are worn by pet 910101; the other 40 carry "0" and stay in the bag. Kinds
        // repeat every four pieces and qualities every five: i = 7 gives dataid 8, item 811001 and
        // quality 3.
        for (int i = 0; i < 42; ++i) {
            auto piece = std::make_shared<PlayerEquipment>();
            piece->dataid = i + 1;
            piece->itemid = items[i % 4];
            piece->petitemid = i < 2 ? "910101" : "0";
            piece->quality = 1 + i % 5;
            player->equipment().push_back(piece);
        }
        GameObjectManager::getInstance().setActivePlayer(player);
        stage.addChild(popups);
        // The layer lies over the popups but must not itself take the mouse events meant for the
        // cells beneath.
        cursor->setMouseEnabled(false);
        stage.addChild(cursor);
        PopupHost popupHost;
        popupHost.layer = popups;
        popupHost.stageWidth = 1280;
        popupHost.stageHeight = 960;
        popupHost.stage = &stage;
        PopupManager::instance().attach(popupHost);
        FormationScreenHost host;
        host.root = stage.getChildAt(0).get();
        host.cursorLayer = cursor.get();
        host.stageWidth = 1280;
        EquipmentPopup::setHost(host);
    }
    // One full frame: virtual time moves on first, then the stage ticks, then it draws, so the
    // drawing shows what the time step and the tick changed. Both sides of each pair call it, so
    // its fixed cost is in both.
    void frame() {
        runtime.advance(30);
        stage.tick();
        benchmark::DoNotOptimize(stage.render());
    }
    // Opens the screen if it is not in the tree and otherwise leaves it as it is. BM_OpenScreen
    // takes the screen out again, so a benchmark that needs it open calls this first. The two
    // frames run before a caller reads a cell's position.
    EquipmentPopup& shown() {
        auto& screen = EquipmentPopup::instance();
        if (!screen.parent()) {
            screen.changeTab();
            popups->addChild(screen.ptr());
            frame();
            frame();
        }
        return screen;
    }
    // Finds the first gear cell that holds a piece, passing over empty cells; null if there is
    // none. The list owns the cell, so each benchmark looks it up anew and does not keep it across
    // a rebuild of the lists.
    EquipmentPanel* firstCell() {
        for (const auto& c : EquipmentPopup::instance().gearList()->panelItems)
            if (auto* e = dynamic_cast<EquipmentPanel*>(c.get()); e && e->data().isObject())
                return e;
        return nullptr;
    }
    // The middle of an object's bounds, used as the point where the mouse is pressed: x = 100 with
    // width 60 gives 130.
    static Point centre(const DisplayObject& o) {
        const Rect b = o.getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
};

// Made on first use, which the benchmarks do before their loops, so loading the data and the art
// is not timed.
World& world() {
    static World w;
    return w;
}

// One drag under way; each step moves the pointer by a few pixels.
void BM_DragStep(benchmark::State& state) {
    World& w = world();
    w.shown();
    EquipmentPanel* cell = w.firstCell();
    if (!cell) return state.SkipWithError("no cell");
    const Point from = World::centre(*cell->body());
    // The pointer is brought to the cell before the press, so the drag starts there wherever the
    // last benchmark left the pointer.
    w.stage.injectMouseMove(from.x, from.y);
    w.stage.injectMouseDown(from.x, from.y);
    int i = 0;
    for (auto _ : state) {
        // Runs from 20 to 59 and starts over. The pointer goes from 80 left and 20 down to 236
        // left and 59 down, 4 across and 1 down a step, with a jump back every 40 steps.
        const double dx = 20 + (i++ % 40);
        w.stage.injectMouseMove(from.x - dx * 4, from.y + dx);
        w.frame();
    }
    // Ends the drag over the cell it came from, so the next benchmark does not start with the
    // button held.
    w.stage.injectMouseUp(from.x, from.y);
    w.frame();
}

// The same tree with a bare bitmap of the drag image's size in the cursor
// layer, moved to the same points.
void BM_MoveBareBitmap(benchmark::State& state) {
    World& w = world();
    w.shown();
    EquipmentPanel* cell = w.firstCell();
    if (!cell) return state.SkipWithError("no cell");
    const Point from = World::centre(*cell->body());
    // The size comes from the cell's picture, cut to whole pixels below, so the bare bitmap covers
    // about the same area as the drag image.
    const Rect b = cell->picture()->getBounds(nullptr);
    auto bitmap = std::make_shared<Bitmap>(
        BitmapData::create(static_cast<int>(b.width), static_cast<int>(b.height), 0xFF808080));
    w.cursor->addChild(bitmap);
    int i = 0;
    for (auto _ : state) {
        const double dx = 20 + (i++ % 40);
        // The pointer moves here too, with no button down, so the cost of the mouse event itself
        // is on both sides.
        w.stage.injectMouseMove(from.x - dx * 4, from.y + dx);
        // Puts the bitmap's centre on the pointer: from.x = 500, dx = 20 and width 60 give 500 -
        // 80 - 30 = 390.
        bitmap->setPosition(from.x - dx * 4 - b.width / 2, from.y + dx - b.height / 2);
        w.frame();
    }
    // Leaves the cursor layer as it was; its children are counted in the last benchmark.
    bitmap->removeFromParent();
}

// The screen is a single object used again and again, so this times refilling, laying out and
// drawing it, not its construction. Taking it out inside the loop makes each iteration a fresh
// opening.
void BM_OpenScreen(benchmark::State& state) {
    World& w = world();
    auto& screen = EquipmentPopup::instance();
    for (auto _ : state) {
        screen.changeTab();
        w.popups->addChild(screen.ptr());
        w.frame();
        screen.removeFromParent();
    }
}

// The same tree: the art, the pet row's three cells, two worn pieces, the
// selected pet's picture, the info frame and picture, a page of eight gear
// cells and five page points.
void BM_SameTreeByHand(benchmark::State& state) {
    World& w = world();
    auto& reg = SymbolRegistry::global();
    for (auto _ : state) {
        auto root = std::make_shared<Sprite>();
        auto art = reg.createClip(EquipmentPopup::ART);
        root->addChild(art);
        for (int i = 0; i < 3; ++i) {
            auto cell = std::make_shared<Sprite>();
            cell->setPosition(60 + i * 85, 52);
            cell->addChild(reg.createClip("dvk.gameUI.heroIconPanelBitmap"));
            // ArtPictures decodes a file only on its first request, so later iterations do not pay
            // for reading the PNG.
            cell->addChild(std::make_shared<Image>("/assets/pets/p910101.png", 70, 70));
            root->addChild(cell);
        }
        for (const char* slot : {"weapon", "armor"})
            art->getChild<Clip>(slot)->addChild(
                std::make_shared<Image>("/assets/equipment/812001_1.png"));
        art->getChild<Clip>("body")->addChild(
            std::make_shared<Image>("/assets/equipment/pets/p910101.png"));
        auto frame = reg.createClip(EquipmentPopup::FRAME_ART);
        frame->setPosition(400, 56);
        root->addChild(frame);
        auto info = std::make_shared<Image>("/assets/equipment/812001_1.png");
        info->setPosition(405, 61);
        root->addChild(info);
        auto label = std::make_shared<TextField>();
        label->setText("Worn");
        root->addChild(label);
        auto grid = std::make_shared<Sprite>();
        grid->setPosition(420, 250);
        // Four cells to a row, 80 pixels apart: i = 6 stands at (160, 80). Eight cells a page make
        // five pages of the 40 pieces in the bag, hence the five points below.
        for (int i = 0; i < 8; ++i) {
            auto cell = std::make_shared<Sprite>();
            cell->setPosition((i % 4) * 80, (i / 4) * 80);
            cell->addChild(reg.createClip(EquipmentPanel::ART));
            cell->addChild(std::make_shared<Image>("/assets/equipment/813001_2.png"));
            grid->addChild(cell);
        }
        root->addChild(grid);
        auto points = std::make_shared<Sprite>();
        for (int i = 0; i < 5; ++i) {
            auto p = reg.createClip(EquipmentPopup::POINT_ART);
            p->setPosition(i * 20, 0);
            points->addChild(p);
        }
        root->addChild(points);
        w.popups->addChild(root);
        w.frame();
        // Detached at the end of each iteration, so the trees do not pile up in the popup layer.
        root->removeFromParent();
    }
}

// Drags from the first cell released over the grid (no drop): the bytes of
// the drag images still alive after `drags` drags.
std::size_t bytesLeftAfter(World& w, int drags, std::size_t& seen) {
    // Weak pointers, so that keeping this list does not itself keep the images alive.
    std::vector<std::weak_ptr<BitmapData>> images;
    EquipmentPanel* cell = w.firstCell();
    // The largest size marks a missing cell. The caller's count of images then stays 0, which its
    // final check turns into an error.
    if (!cell) return static_cast<std::size_t>(-1);
    const Point from = World::centre(*cell->body());
    for (int d = 0; d < drags; ++d) {
        w.stage.injectMouseMove(from.x, from.y);
        w.stage.injectMouseDown(from.x, from.y);
        for (int s = 1; s <= 3; ++s) w.stage.injectMouseMove(from.x - 10 * s, from.y + 5 * s);
        // Must be read while the button is still down, as the drag image is looked for during the
        // drag. If there is none, nothing is recorded and the count falls short of the drags.
        if (auto image = EquipmentPanel::cloneIcon()) images.push_back(image->bitmapData());
        w.stage.injectMouseUp(from.x - 30, from.y + 15);
        // Time and a tick pass after the release, so work put off until then is done before the
        // next drag. Nothing is drawn, since only lifetimes matter here.
        w.runtime.advance(30);
        w.stage.tick();
    }
    seen = images.size();
    std::size_t bytes = 0;
    // Four bytes a pixel: a living 60 x 60 image counts 14400. One that several drags share is
    // counted once for each of them.
    for (const auto& weak : images)
        if (auto data = weak.lock())
            bytes += static_cast<std::size_t>(data->width()) *
                     static_cast<std::size_t>(data->height()) * 4;
    return bytes;
}

void BM_ThousandDragsLeaveWhatOneLeaves(benchmark::State& state) {
    World& w = world();
    w.shown();
    std::size_t one = 0, thousand = 0, seenOne = 0, seen = 0;
    for (auto _ : state) {
        // The single drag comes first and sets the amount the thousand are held to.
        one = bytesLeftAfter(w, 1, seenOne);
        thousand = bytesLeftAfter(w, 1000, seen);
    }
    state.counters["drag_images_made"] = static_cast<double>(seen);
    state.counters["bytes_left_one_drag"] = static_cast<double>(one);
    state.counters["bytes_left_1000_drags"] = static_cast<double>(thousand);
    state.counters["cursor_layer_children"] = static_cast<double>(w.cursor->numChildren());
    // Equal bytes alone would also hold if no drag had made an image, 0 against 0, so the numbers
    // of images seen must be exactly 1 and 1000.
    if (thousand != one || seen != 1000 || seenOne != 1)
        state.SkipWithError("a thousand drags leave more than one, or made no drag image");
}

// Benchmarks run in the order they are registered, so each baseline comes just before the work it
// is compared with.
BENCHMARK(BM_MoveBareBitmap)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DragStep)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SameTreeByHand)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenScreen)->Unit(benchmark::kMicrosecond);
// One iteration is enough: it already holds 1001 drags, and its result is the counters rather than
// the time.
BENCHMARK(BM_ThousandDragsLeaveWhatOneLeaves)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace dvk

BENCHMARK_MAIN();
