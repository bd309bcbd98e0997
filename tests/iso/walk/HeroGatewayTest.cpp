// The hero against the avatar libraries that dvk-gateway serves from the
// generated art: the one batch at the normal priority, the figure for the
// shown player's sex, the eight facings, the picture cycle, the work pass,
// missing symbols and files, and its walking speed.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "../../support/GatewayProcess.h"
#include "Screenshot.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "iso/IsoHeroCharacter.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoMovableEntityEvent.h"
#include "iso/IsoMovieClipAction.h"
#include "iso/IsoStaticEntity.h"
#include "iso/Map.h"
#include "iso/Tile.h"
#include "net/loader/TavroLoadEvent.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadPriorities.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadSwf.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"
#include "runtime/tween/Tween.h"

namespace dvk::iso {
namespace {

// Stands in for the map service through which the hero finds the player whose sex picks its
// figure. It does not own the player.
struct ShownPlayer : IHomeMapService {
    Player* player = nullptr;
    Player* targetPlayer() const override { return player; }
};

// One gateway process serves the whole suite, while the transport, load service and settings are
// set up again for each test. The virtual clock is left out here because loading needs the real
// event loop.
struct HeroFromGateway : ::testing::Test {
    static inline std::unique_ptr<GatewayProcess> gateway;
    static void SetUpTestSuite() {
        gateway =
            std::make_unique<GatewayProcess>(std::vector<std::string>{"--assets", DVK_ART_DIR});
    }
    static void TearDownTestSuite() { gateway.reset(); }

    std::unique_ptr<net::CurlHttpTransport> curl;
    // Declared after curl, so it is destroyed first and does not outlive the transport it was
    // built on.
    std::unique_ptr<net::HttpTransport::Scoped> useCurl;
    ShownPlayer shown;
    Player player;
    log::Capture lines;

    void SetUp() override {
        // A fatal failure here makes the test framework skip the test body, so no test waits on a
        // gateway that is not there.
        ASSERT_GT(gateway->port(), 0) << "dvk-gateway did not report its port";
        curl = std::make_unique<net::CurlHttpTransport>(Runtime::loop());
        useCurl = std::make_unique<net::HttpTransport::Scoped>(*curl);
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        TavroLoadItem::setAssetHost(gateway->url("/"));
        // The $ is replaced by figure and action, so Avatar and Idle give
        // /assets/avatar/Avatar_Idle.anim, requested from the asset host set above.
        MapConfig::getInstance().populate({{"avatar_assets_url", "/assets/avatar/$.anim"}});
        AppConfig::game.setValue("PLAYER_WALK_SPEED", "300");
        AppConfig::game.setValue("HERO_SCALE", "0.6");
        player.sex = 1;
        shown.player = &player;
        // Must be in place before a hero is made, since its cache key already names the figure
        // when the constructor returns.
        services().setMap(&shown);
    }
    void TearDown() override {
        // The services hold a pointer to a member of this fixture, so it is cleared before the
        // fixture goes away.
        services().setMap(nullptr);
        // The load service goes while the transport still exists; after it the scope goes before
        // the transport it refers to.
        TavroLoadService::destroyInstance();
        useCurl.reset();
        curl.reset();
        TavroLoadItem::setTransport(nullptr);
        TavroLoadItem::setAssetHost("");
        AppConfig::clear();
    }

    // Waits (real time, at most 15 s) until the hero is ready or failed.
    struct Outcome {
        bool ready = false, failed = false;
    };
    // Also works for a hero that is already ready, because listenReady then calls back at once.
    // After a timeout both flags are false, so a caller that expects either one fails instead of
    // hanging.
    Outcome waitFor(IsoHeroCharacter& hero) {
        Outcome o;
        ListenerGroup hooks;
        hooks += hero.listenReady([&](Event&) { o.ready = true; });
        hooks += hero.listen(TavroLoadErrorEvent::LOAD_ERROR, [&](Event&) { o.failed = true; });
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        Runtime::loop().run(
            [&] { return o.ready || o.failed || std::chrono::steady_clock::now() > deadline; });
        return o;
    }
    std::shared_ptr<IsoHeroCharacter> readyHero() {
        auto hero = std::make_shared<IsoHeroCharacter>();
        // An ASSERT cannot be used in a function that returns a value, so after a failed load the
        // test still goes on with a hero that is not ready.
        EXPECT_TRUE(waitFor(*hero).ready);
        return hero;
    }
};

TEST_F(HeroFromGateway, LoadsItsThreeLibrariesAsOneBatchAtTheNormalPriority) {
    struct Case {
        int sex;
        const char* name;
    };
    // Sex 1 gives Avatar; 0 and 2 both give Female_Avatar.
    for (const Case c : {Case{1, "Avatar"}, Case{0, "Female_Avatar"}, Case{2, "Female_Avatar"}}) {
        SCOPED_TRACE(c.sex);
        player.sex = c.sex;
        // The last two cases load the same urls, so lines left from one would satisfy the log
        // checks of the next.
        lines.clear();
        auto hero = std::make_shared<IsoHeroCharacter>();
        EXPECT_EQ(hero->cacheKey(), c.name);
        IsoMovieClipAction* action = hero->clipAction();
        ASSERT_NE(action, nullptr);
        // Three files, yet one batch. This and the item checks come before waitFor() runs the
        // loop, while the batch is still loading.
        EXPECT_EQ(action->batchesLoading(), 1u);
        for (const char* a : {"Idle", "Walk", "Work"}) {
            const std::string url = "/assets/avatar/" + std::string(c.name) + "_" + a + ".anim";
            EXPECT_TRUE(lines.contains("Loading action url = " + url));
            // Items are found by the url without the host. The cast gives null for a missing item
            // as well as for one of another type.
            auto item = std::dynamic_pointer_cast<TavroLoadSwf>(action->loadItem(url));
            ASSERT_NE(item, nullptr) << url;
            // Made at character priority; the batch's own 0 becomes 40.
            EXPECT_EQ(item->priority(), TavroLoadPriorities::NORMAL_PRIORITY);
            EXPECT_TRUE(item->context().isolated);
        }
        ASSERT_TRUE(waitFor(*hero).ready);
        EXPECT_FALSE(action->isLoading());
        // Up first: idle, facing south, unmirrored, at the hero scale.
        EXPECT_EQ(action->shownSymbol(), std::string(c.name) + "_Idle_S");
        // Two scales are kept apart: the sprites container carries the mirroring, 1 or -1, and the
        // clip carries the hero scale.
        EXPECT_EQ(hero->spritesContainer()->scaleX(), 1);
        EXPECT_DOUBLE_EQ(action->movieClip()->scaleX(), 0.6);
        EXPECT_DOUBLE_EQ(action->movieClip()->scaleY(), 0.6);
        EXPECT_EQ(hero->sprites().size(), 1u);
        // Each library keeps its symbols to itself.
        EXPECT_FALSE(SymbolRegistry::global().has(std::string(c.name) + "_Idle_S"));
        EXPECT_DOUBLE_EQ(hero->speed(), 300);
        int late = 0;  // a listener added once ready hears it at once
        auto h = hero->listenReady([&](Event&) { ++late; });
        EXPECT_EQ(late, 1);
        hero->dispose();
    }
}

TEST_F(HeroFromGateway, EightFacingsShowFiveSymbolsWithTheEasternOnesMirrored) {
    auto hero = readyHero();
    struct Case {
        const char* facing;
        const char* symbol;
        double scaleX;
    };
    const std::vector<Case> cases = {
        {"N", "Avatar_Idle_N", 1},    {"NE", "Avatar_Idle_NW", -1}, {"E", "Avatar_Idle_W", -1},
        {"SE", "Avatar_Idle_SW", -1}, {"S", "Avatar_Idle_S", 1},    {"SW", "Avatar_Idle_SW", 1},
        {"W", "Avatar_Idle_W", 1},    {"NW", "Avatar_Idle_NW", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.facing);
        hero->setDirection(c.facing);
        EXPECT_EQ(hero->clipAction()->shownSymbol(), c.symbol);
        // For E the container is at -1 and the clip still at 0.6, so the flip and the size do not
        // overwrite each other.
        EXPECT_EQ(hero->spritesContainer()->scaleX(), c.scaleX);
        EXPECT_DOUBLE_EQ(hero->clipAction()->movieClip()->scaleX(), 0.6);  // every new one scaled
    }
}

TEST_F(HeroFromGateway, AFourPictureSymbolCyclesAtHalfTheDisplayRate) {
    auto hero = readyHero();
    hero->setAction("Walk");
    ASSERT_EQ(hero->clipAction()->movieClip()->totalFrames(), 4);
    Stage stage;
    // The clip is moved on by the stage's ticks, so the hero has to be on the stage and rendered
    // before the loop.
    stage.addChild(hero->container());
    hero->render();
    std::vector<int> pictures;
    std::vector<std::string> marks(12);
    std::size_t frame = 0;
    ListenerGroup hooks;
    // The listeners write to the mark of the current tick through the shared frame counter. After
    // the loop it is 12, past the end of marks, so nothing may tick while they are still attached.
    hooks +=
        hero->clipAction()->listen(IsoActionEvent::START, [&](Event&) { marks[frame] += "S"; });
    hooks += hero->clipAction()->listen(IsoActionEvent::END, [&](Event&) { marks[frame] += "E"; });
    for (frame = 0; frame < 12; ++frame) {
        stage.tick();
        pictures.push_back(hero->clipAction()->movieClip()->currentFrame());
    }
    // One pass takes 6 ticks, not 8: pictures 2 and 3 stay for two ticks each, 1 and 4 for one.
    EXPECT_EQ(pictures, (std::vector<int>{1, 2, 2, 3, 3, 4, 1, 2, 2, 3, 3, 4}));
    // START falls on the first tick of a pass (0 and 6) and END on its last (5 and 11), with no
    // tick lost between passes.
    EXPECT_EQ(marks,
              (std::vector<std::string>{"S", "", "", "", "", "E", "S", "", "", "", "", "E"}));
    EXPECT_EQ(hero->action(), "Walk");  // only work returns to idle
}

// The "grid" child marks where the feet stand; no picture of the cycle
// shows it, so it adds nothing to the symbol's bounds or hit area.
TEST_F(HeroFromGateway, TheGridAnchorStaysOutOfEveryPictureOfTheCycle) {
    auto hero = readyHero();
    hero->setAction("Walk");
    ClipPtr clip = hero->clipAction()->movieClip();
    ASSERT_EQ(clip->totalFrames(), 4);
    Stage stage;
    stage.addChild(hero->container());
    hero->render();
    // Measured in the clip's own space, so neither the hero scale nor its position enters the
    // numbers.
    const Rect first = clip->getBounds(clip.get());
    // Eight ticks go beyond one pass of six, so the wrap back to picture 1 is covered too.
    for (int frame = 0; frame < 8; ++frame) {
        SCOPED_TRACE(frame);
        stage.tick();
        EXPECT_FALSE(clip->getChildByName(IsoStaticEntity::GRID_INSTANCE_NAME));
        for (const auto& c : clip->children())
            EXPECT_NE(c->name(), IsoStaticEntity::GRID_INSTANCE_NAME);
        const Rect now = clip->getBounds(clip.get());
        // The corner must stay put while the size may differ from picture to picture; a shifting
        // corner would make the figure jump.
        EXPECT_DOUBLE_EQ(now.x, first.x);
        EXPECT_DOUBLE_EQ(now.y, first.y);
    }
    // Every picture of the symbol, not only the ones shown so far.
    for (int n = 1; n <= clip->totalFrames(); ++n) {
        clip->gotoAndStop(n);
        EXPECT_FALSE(clip->getChildByName(IsoStaticEntity::GRID_INSTANCE_NAME)) << n;
    }
}

// The end of a work pass is told by the hero's own action, not by a map
// avatar that nothing sets.
TEST_F(HeroFromGateway, WorkPlaysOnePassAndReturnsToIdle) {
    auto hero = readyHero();
    Stage stage;
    stage.addChild(hero->container());
    hero->setAction("Work");
    hero->render();
    EXPECT_EQ(hero->clipAction()->shownSymbol(), "Avatar_Work_S");
    int frames = 0;
    // The cap of 20 ends the loop if the pass never finishes, and the count below then fails.
    while (hero->action() == "Work" && frames < 20) {
        stage.tick();
        ++frames;
    }
    // As many ticks as one pass of the walk cycle above. The action changes within the sixth tick,
    // so the loop sees Idle right after it.
    EXPECT_EQ(frames, 6);
    EXPECT_EQ(hero->action(), "Idle");
    EXPECT_EQ(hero->oldAction(), "Work");
    EXPECT_EQ(hero->clipAction()->shownSymbol(), "Avatar_Idle_S");
}

TEST_F(HeroFromGateway, AFacingWithoutASymbolIsLoggedAndShowsNothing) {
    auto hero = readyHero();
    lines.clear();
    // The facing is not checked against the known eight; it goes into the symbol name as it is,
    // and the lookup fails there.
    hero->setDirection("Q");
    EXPECT_TRUE(lines.contains("no symbol Avatar_Idle_Q in /assets/avatar/Avatar_Idle.anim"))
        << lines.text();
    // No fallback: the picture shown before is taken away, and the action stops being ready
    // although its libraries are loaded.
    EXPECT_TRUE(hero->sprites().empty());
    EXPECT_EQ(hero->clipAction()->movieClip(), nullptr);
    EXPECT_FALSE(hero->clipAction()->isReady());
    hero->setDirection("S");
    // A known facing brings the picture back at once, with no wait on the loop, so nothing had to
    // be loaded again.
    EXPECT_EQ(hero->clipAction()->shownSymbol(), "Avatar_Idle_S");
}

TEST_F(HeroFromGateway, AMissingFileReachesTheHeroAsALoadErrorAndItNeverGetsReady) {
    // Replaces the template from SetUp, and has to do so before the hero is made, as its
    // constructor starts the loading.
    MapConfig::getInstance().populate({{"avatar_assets_url", "/assets/nowhere/$.anim"}});
    auto hero = std::make_shared<IsoHeroCharacter>();
    // The wait ends at the first load error, without waiting for the other files of the batch.
    Outcome o = waitFor(*hero);
    EXPECT_TRUE(o.failed);
    EXPECT_FALSE(o.ready);
    EXPECT_TRUE(lines.contains("Action load error: "));
    EXPECT_TRUE(hero->sprites().empty());
}

TEST_F(HeroFromGateway, WalksAtTheSpeedOfTheSettings) {
    auto hero = readyHero();
    // Installed after readyHero(), whose wait relies on real time.
    ScopedVirtualRuntime rt;
    Map map(nullptr);
    ASSERT_TRUE(map.initializeLayout(R"(<Map title="QOV" width="24" height="24"/>)"));
    map.addObject(hero);
    hero->moveToGrid(2, 2);
    int stops = 0;
    auto h = hero->listen(IsoMovableEntityEvent::STOP, [&](Event&) { ++stops; });
    struct Case {
        int x, y;
        double ms;  // 32 / 300 s straight, 45.25 / 300 s diagonal
    };
    // The second walk starts where the first ended: (2, 2) to (3, 2) is 32 units, (3, 2) to (4, 3)
    // is 32 * sqrt(2) = 45.25. The times are rounded up, 106.67 to 106.7 and 150.8 to 150.9, so
    // the full time reaches the goal and one millisecond less does not.
    for (const Case& c : {Case{3, 2, 106.7}, Case{4, 3, 150.9}}) {
        SCOPED_TRACE(c.ms);
        hero->walkToGrid(c.x, c.y);
        // rfind at position 0 tests for a prefix; the facing is left open because the two walks
        // differ in it.
        EXPECT_EQ(hero->clipAction()->shownSymbol().rfind("Avatar_Walk_", 0), 0u);
        rt.advance(c.ms - 1);
        // Advancing the clock is followed by an update by hand, which lets the tweens take up the
        // new time.
        TweenEngine::instance().update();
        EXPECT_EQ(stops, 0);
        rt.advance(1);
        TweenEngine::instance().update();
        EXPECT_EQ(stops, 1);
        stops = 0;
    }
    for (const Tile* t : hero->tiles()) EXPECT_NE(t->owner(), hero.get());  // a hero owns none
    // Tweens are stopped and the hero taken off before the local map and the virtual clock go out
    // of scope.
    Tween::killAll();
    map.removeMapObject(hero.get());
}

TEST_F(HeroFromGateway, ScreenshotOfTheEightFacings) {
    const std::vector<const char*> facings = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    auto row = std::make_shared<DisplayContainer>();
    auto ground = std::make_shared<Shape>();
    ground->graphics().beginFill(0x5A8A3A);
    ground->graphics().drawRect(0, 0, 8 * 48, 64);
    ground->graphics().endFill();
    row->addChild(ground);
    std::vector<std::shared_ptr<IsoHeroCharacter>> heroes;
    for (std::size_t i = 0; i < facings.size(); ++i) {
        // One hero for each facing, since a single one can show just one at a time. The vector
        // keeps them all until the picture is taken.
        heroes.push_back(readyHero());
        heroes.back()->setDirection(facings[i]);
        heroes.back()->render();
        auto& c = heroes.back()->container();
        // Cells are 48 wide with the feet in the middle: the first stands at 24, the eighth at 24
        // + 48 * 7 = 360 of 384.
        c->setPosition(24 + 48 * double(i), 52);
        row->addChild(c);
    }
    row->setScale(2);  // big enough to tell the faces apart
    // The ground of 384 by 64, doubled, gives the 768 by 128 of the picture.
    EXPECT_TRUE(testing::matchesScreenshot(*row, "iso/hero_eight_facings", {16 * 48, 128}));
    for (auto& h : heroes) h->dispose();
}

}  // namespace
}  // namespace dvk::iso
