// A frame of the horse race with four running horses (the track's step, the
// horses placed, the changed area drawn) beside painting the same bitmaps
// directly with cairo: for each horse the art's cached picture under the
// strip it leaves and enters, then the horse's cached picture at its new
// place. Compare the ratio.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <cmath>
#include <pugixml.hpp>
#include <stdexcept>

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/view/popup/horserace/HorseRacingPopup.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace {

using namespace dvk;

constexpr int kWidth = 1024, kHeight = 768;

// Table 5 runs longest (551 frames); every horse runs in all measured frames.
Value raceReply() {
    // The value under "random" picks the table, so it has to stay equal to the 5 the cairo
    // baseline passes to its own track; otherwise the two cases would move the horses differently.
    return Value::object({{"time", Value(1767225500.0)},
                          {"need_num", Value::array({Value(10000002), Value(10000003),
                                                     Value(10000004), Value(10000005)})},
                          {"random", 5}});
}

// Members are destroyed in reverse order, so the popup and stage go before the runtime and the
// services they were built under. Keep those two first.
struct Race {
    GameServices context;
    ScopedVirtualRuntime rt;
    Stage stage{kWidth, kHeight};
    std::shared_ptr<Player> player = std::make_shared<Player>();
    std::shared_ptr<HorseRacingPopup> popup;

    Race() {
        auto& art = SymbolRegistry::global();
        // The registry is global and outlives this struct, so the second benchmark in the process
        // finds the art already there and skips the loads.
        if (!art.has(HorseRacingPopup::ART)) {
            art.load(std::string(DVK_ART_DIR) + "/ui.json");
            art.load(std::string(DVK_ART_DIR) + "/icons.json");
            art.load(std::string(DVK_ART_DIR) + "/horse_race_1.anim");
        }
        pugi::xml_document doc;
        if (!doc.load_file((std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").c_str()))
            throw std::runtime_error("no game data");
        GameObjectManager::getInstance().init(doc);
        GameObjectManager::getInstance().setActivePlayer(player);
        // The player and race info are set before the popup is created, so both are in place for
        // anything it reads from the manager.
        GameObjectManager::getInstance().horseRaceInfo =
            Value::object({{"horse_tickets", 1}, {"reward_ids", "1,2,3,4"}});
        popup = Popup::create<HorseRacingPopup>(Value());
        stage.addChild(popup);
        start();
    }
    // Serves the first start and each restart. The closing full render leaves only the next step's
    // movement for renderChanges to draw.
    void start() {
        popup->reset();
        popup->onRaceReply(raceReply());
        stage.render();
    }
};

void BM_RaceFrameFourRunningHorses(benchmark::State& state) {
    Race r;
    for (auto _ : state) {
        // Restarting at 320 keeps well short of the table's 551 frames. The pause keeps the reset
        // and its full render out of the measured time.
        if (r.popup->track().frames() >= 320) {
            state.PauseTiming();
            r.start();
            state.ResumeTiming();
        }
        r.popup->raceFrame();
        benchmark::DoNotOptimize(r.stage.renderChanges());
    }
    // The counters are read after the loop, so they describe the last frame alone, not an average
    // over the run.
    state.counters["cached_reused"] = r.stage.lastRenderStats().cached;
    state.counters["drawn"] = r.stage.lastRenderStats().drawn;
    double area = 0;
    for (const auto& d : r.stage.lastDamage()) area += d.width * d.height;
    state.counters["damage_px"] = area;
    state.counters["damage_rects"] = r.stage.lastDamage().size();
}
BENCHMARK(BM_RaceFrameFourRunningHorses)->Unit(benchmark::kMicrosecond);

// Its baseline: the same cached pictures painted by hand where the same
// frame moves the horses.
void BM_PaintRaceBitmapsWithCairo(benchmark::State& state) {
    Race r;
    r.stage.render();
    const auto& artCache = r.popup->art()->surfaceCache();
    if (!artCache.surface) throw std::runtime_error("the race art is not cached");
    cairo_surface_t* horses[horserace::kHorses];
    double y[horserace::kHorses], w[horserace::kHorses], h[horserace::kHorses];
    // Clips are numbered from 1 and the arrays from 0, hence n - 1 throughout.
    for (int n = 1; n <= horserace::kHorses; ++n) {
        // The horse's whole picture, as a sprite sheet would hold it.
        r.popup->horseClip(n)->setCacheAsBitmap(true);
        // The cache is filled by drawing, so the flag needs a render before the surface can be
        // read.
        r.stage.render();
        const auto& c = r.popup->horseClip(n)->surfaceCache();
        if (!c.surface) throw std::runtime_error("a horse is not cached");
        // Borrowed from the clip's cache: it must not be destroyed here, and r has to outlive the
        // loop.
        horses[n - 1] = c.surface;
        y[n - 1] = c.origin.y;
        w[n - 1] = cairo_image_surface_get_width(c.surface);
        h[n - 1] = cairo_image_surface_get_height(c.surface);
    }
    // Read before any race step, so it matches kInitX on the track. Horse 1's left edge serves for
    // all four.
    const double startX = r.popup->horseClip(1)->surfaceCache().origin.x;
    cairo_surface_t* frame = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight);
    horserace::HorseRaceTrack track;
    auto startTrack = [&] { track.start({'a', 'b', 'c', 'd'}, 5); };
    startTrack();
    for (auto _ : state) {
        if (track.frames() >= 320) startTrack();
        double before[horserace::kHorses];
        // Saved before step() overwrites x, since the strip to repaint starts at the old place.
        for (int i = 0; i < horserace::kHorses; ++i) before[i] = track.horse(i).x;
        track.step();
        cairo_t* cr = cairo_create(frame);
        for (int i = 0; i < horserace::kHorses; ++i) {
            // Track units become pixels by dividing by 20: a horse 60 units past kInitX is painted
            // 3 pixels right of startX.
            const double from = startX + (before[i] - horserace::kInitX) / 20.0;
            const double to = startX + (track.horse(i).x - horserace::kInitX) / 20.0;
            cairo_save(cr);
            // One box covers both the old and new place. With from 10.75, to 12.75 and w 40 it
            // spans 10 to 53, and the horse ends at 52.75; without the + 1 it would stop at 52 and
            // cut the edge.
            cairo_rectangle(cr, std::floor(from), y[i], std::ceil(to - from) + w[i] + 1, h[i]);
            cairo_clip(cr);
            // The art goes first to wipe the horse from its old place; the clip limits that paint
            // to the strip.
            cairo_set_source_surface(cr, artCache.surface, artCache.origin.x, artCache.origin.y);
            cairo_paint(cr);
            cairo_set_source_surface(cr, horses[i], to, y[i]);
            cairo_paint(cr);
            cairo_restore(cr);
        }
        cairo_destroy(cr);
        cairo_surface_flush(frame);
        benchmark::DoNotOptimize(cairo_image_surface_get_data(frame));
    }
    cairo_surface_destroy(frame);
}
BENCHMARK(BM_PaintRaceBitmapsWithCairo)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
