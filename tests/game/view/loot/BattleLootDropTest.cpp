// The battle screen's reward drops on the virtual clock: when they show,
// the bounce from half to full size, the pulse and the pick-up, the result
// text, the flight and the fade, and rewards that name nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../../sound/FakeLoadService.h"
#include "game/TavroReadyEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/enum/CCColors.h"
#include "game/view/loot/BattleWorldLoot.h"
#include "game/view/loot/LootIconOption.h"
#include "game/view/tooltip/BaseScrollingTextSprite.h"
#include "net/loader/LoadData.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// Notes the ids instead of playing them, so that count() can tell how often a sound was asked for.
struct Sounds : ISoundService {
    std::vector<std::string> played;
    bool playSoundFX(const std::string& id) override {
        played.push_back(id);
        return true;
    }
};

// A battle screen of two layers over the sample data, with the game's loot
// settings (bounce 0.6 s) and a fixed random source; the coin bar sits at
// (700, 10).
struct BattleLoot : ::testing::Test {
    // Declared first, so it is built before the other members and destroyed after them; the loot
    // never outlives the virtual clock its timers run on.
    ScopedVirtualRuntime rt;
    GameServices context;
    Sounds sounds;
    SpritePtr lootLayer = std::make_shared<Sprite>();
    SpritePtr hud = std::make_shared<Sprite>();
    BattleWorldLoot loot;
    std::shared_ptr<Player> me = std::make_shared<Player>();

    void SetUp() override {
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
        for (const char* library : {"/ui.json", "/icons.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + library);
        // The result text takes its word from here, which is why a reward of 150 later reads " +
        // 150coins".
        AppConfig::text.setValue("coin", "coins");
        // The starting balance for the tests: a reward of 150 must give 250, and a reward of 0
        // must leave 100.
        me->coin = 100;
        GameObjectManager::getInstance().setActivePlayer(me);
        context.setSound(&sounds);
        // The options are one shared object, so the values the timings and sizes rest on are
        // written again before each test.
        auto& o = LootIconOption::getInstance();
        o.LOOT_BOUNCE_DURATION_SECS = 0.6;
        o.LOOT_RESULT_SHOW_SCROLL_DISTANCE = 40;
        // The coin bar is the one target with a place; for others the function returns nullopt.
        // The last argument is the point where a reward handed over without a position drops.
        loot.attach(
            lootLayer, hud,
            [](LootTarget t) -> std::optional<Point> {
                if (t == LootTarget::CoinBar) return Point{700, 10};
                return std::nullopt;
            },
            Point{625, 325});
        // A constant source makes the bounce computable. The height is (30 + 0.25 * 30) / 2 =
        // 18.75 and the width (20 + 0.25 * 40) / 2 = 15.
        loot.setRandom([] { return 0.25; });
    }
    void TearDown() override {
        // A loader made inside a test body is already destroyed when this runs, so the static
        // pointer to it is dropped before the rest of the clean-up. The tweens and symbols are
        // global too and would carry over into the next test.
        LootAssetLoader::setLoadService(nullptr);
        loot.clear();
        Tween::killAll();
        SymbolRegistry::global().clear();
    }
    // Display frames of 1 ms up to that time, so that chained moves start
    // where the last one ended.
    void until(double ms) {
        // The argument is a time on the clock, not a duration: until(550) after until(400) moves
        // 150 ms. It must not lie in the past. Whole milliseconds go first, and the line after the
        // loop adds the fraction that is left, which may be 0.
        while (rt.clock().monotonicMs() + 1 <= ms) {
            rt.advance(1);
            TweenEngine::instance().update();
        }
        rt.advance(ms - rt.clock().monotonicMs());
        TweenEngine::instance().update();
    }
    // The reference lasts while the loot keeps the drop. A test that looks at a drop after clear()
    // must hold a shared pointer instead. at() throws when there is no such drop.
    BattleLootItemIcon& drop(std::size_t i) { return *loot.drops().at(i); }
    int count(const std::string& sound) const {
        return static_cast<int>(std::count(sounds.played.begin(), sounds.played.end(), sound));
    }
    // Returns the first scrolling text on the hud, or null when there is none, so callers assert
    // it before use.
    std::shared_ptr<BaseScrollingTextSprite> resultText() const {
        for (int i = 0; i < hud->numChildren(); ++i)
            if (auto t = std::dynamic_pointer_cast<BaseScrollingTextSprite>(hud->getChildAt(i)))
                return t;
        return nullptr;
    }
};

// The wait is 400 ms divided by the number of drops pending at the hand-over, the new one
// included: 400 / 1, 400 / 2 and 400 / 3 = 133.3. That is why the last one handed over shows
// first.
TEST_F(BattleLoot, ThreeRewardsShowAfter400And200AndAbout133MsTheThirdFirst) {
    // Three single rewards handed over together, as three fighters fall.
    loot.addAttackRewardItem(Point{100, 100}, Value::object({{"coin", 150}}));
    loot.addAttackRewardItem(Point{200, 100}, Value::object({{"exp", 5}}));
    loot.addAttackRewardItem(Point{300, 100}, Value::object({{"essence", 3}}));
    EXPECT_EQ(loot.loots(), 3);
    EXPECT_EQ(me->coin, 250);  // added at once
    // drops() already holds the three while they wait, whereas loots() counts those still to be
    // shown and is back at 0 in the end.
    ASSERT_EQ(loot.drops().size(), 3u);
    EXPECT_DOUBLE_EQ(drop(2).container()->x(), 300);  // where its fighter fell
    // The rows sit on both sides of each moment; 133 is still too early for 133.3 and 134 is past
    // it. The clock runs on from row to row, so the times must rise.
    struct Case {
        double at;
        std::vector<bool> shown;
    } cases[] = {{133, {false, false, false}}, {134, {false, false, true}},
                 {199, {false, false, true}},  {200, {false, true, true}},
                 {399, {false, true, true}},   {400, {true, true, true}}};
    for (const auto& c : cases) {
        until(c.at);
        for (std::size_t i = 0; i < 3; ++i)
            EXPECT_EQ(drop(i).container()->parent() == lootLayer.get(), c.shown[i])
                << c.at << " ms, drop " << i;
    }
    EXPECT_EQ(loot.loots(), 0);
}

// The timeline for a bounce setting of 0.6 s: shown at 400 ms, bouncing to 700, squashing to 1000,
// then pulsing at rest until it picks itself up at 1800. The checks stand a few milliseconds off
// these points, because each stage starts on a frame.
TEST_F(BattleLoot, ADropShowsAtHalfSizePulsesAtRestAndIsPickedUpByItself) {
    loot.addAttackRewardItem(std::nullopt, Value::object({{"exp", 5}}));
    until(400);
    BattleLootItemIcon& d = drop(0);
    int activations = 0, completes = 0;
    auto a = d.listen(BattleLootItemIcon::ACTIVATE, [&](Event&) { ++activations; });
    auto c = d.listen(BattleLootItemIcon::COMPLETE, [&](Event&) { ++completes; });
    ASSERT_EQ(d.phase(), BattleLootItemIcon::Phase::Bouncing);
    EXPECT_DOUBLE_EQ(d.container()->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(d.container()->y(), 325);  // the battle world's centre
    EXPECT_EQ(count("LOOT_SPAWNED"), 1);
    until(550);  // a quarter of B: at the top, h / 2 up
    // Gives 18.75, so the top of the bounce is at 325 - 9.375 = 315.625 and the landing at 325 +
    // 18.75 = 343.75.
    const double h = (30 + 0.25 * (60 - 30)) / 2;
    EXPECT_NEAR(d.container()->y(), 325 - h / 2, 1e-6);
    until(702);  // the bounce is over: full size, below the start
    EXPECT_EQ(d.phase(), BattleLootItemIcon::Phase::Squashing);
    EXPECT_DOUBLE_EQ(d.container()->scaleX(), 1);
    EXPECT_NEAR(d.container()->y(), 325 + h, 1e-6);
    // Gives 15, and a quarter of it is the sideways move: 625 + 3.75 = 628.75.
    const double w = (20 + 0.25 * (60 - 20)) / 2;
    EXPECT_NEAR(d.container()->x(), 625 + 0.25 * w, 1e-6);
    // No pick-up by the pointer before the rest.
    MouseEvent early(MouseEvent::MOUSE_DOWN, Point{});
    d.container()->dispatchEvent(early);
    EXPECT_FALSE(d.pickedUp());
    // About the middle of the squash, where the drop is at its flattest; the tolerance covers the
    // frame at which the squash began.
    until(851);
    EXPECT_NEAR(d.container()->scaleY(), 0.25, 0.02);
    until(1005);
    EXPECT_EQ(d.phase(), BattleLootItemIcon::Phase::Pulsing);
    EXPECT_EQ(activations, 1);
    until(1203);
    EXPECT_NEAR(d.container()->scaleX(), 1.5, 0.01);
    until(1790);
    // Checked 10 ms before and 10 ms after the moment, so a pick-up that comes too early fails as
    // well as one that never comes.
    EXPECT_FALSE(d.pickedUp());
    until(1810);  // 0.8 s after the rest
    EXPECT_TRUE(d.pickedUp());
    // COMPLETE belongs to the pick-up: it has been sent while the drop is still flying.
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(d.phase(), BattleLootItemIcon::Phase::Flying);
}

TEST_F(BattleLoot, APickedUpCoinShowsItsTextFliesToTheCoinBarAndFadesGrowing) {
    loot.addAttackRewardItem(Point{100, 200}, Value::object({{"coin", 150}}));
    // Just after the drop comes to rest, which is the earliest a pointer can pick it up, and well
    // before it would do so by itself at 1800.
    until(1005);
    BattleLootItemIcon& d = drop(0);
    ASSERT_EQ(d.phase(), BattleLootItemIcon::Phase::Pulsing);
    MouseEvent over(MouseEvent::ROLL_OVER, Point{});
    d.container()->dispatchEvent(over);
    // The drop keeps the event to itself, so nothing above it in the display tree reacts to the
    // same touch.
    EXPECT_TRUE(over.propagationStopped());
    EXPECT_TRUE(d.pickedUp());
    EXPECT_EQ(count("LOOT_PICKUP"), 1);
    EXPECT_EQ(count("LOOT_PICKUP_coin"), 0);
    auto text = resultText();
    ASSERT_TRUE(text);
    auto line = std::dynamic_pointer_cast<TextField>(text->box()->getChildAt(0));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->text(), " + 150coins");
    EXPECT_EQ(line->format().color, CCColors::MONEY_LIGHT_GREEN);
    // A second touch does nothing.
    MouseEvent again(MouseEvent::MOUSE_DOWN, Point{});
    // Sent as a press, while the first touch was a roll-over. Either can pick up a drop, and a
    // pointer often gives both in a row, so the sound must not play twice.
    d.container()->dispatchEvent(again);
    EXPECT_EQ(count("LOOT_PICKUP"), 1);

    until(1255);  // half the flight: x well past half the way (circular out)
    // The start is where the bounce left the drop: 100 + 0.25 * 15 = 103.75. Circular out has
    // covered sqrt(1 - 0.25) = 0.866 of the way at half time, which is x = 620, above the limit of
    // about 551. A linear flight would be at about 402 and fail.
    const double startX = 100 + 0.25 * ((20 + 0.25 * 40) / 2);
    EXPECT_GT(d.container()->x(), startX + 0.75 * (700 - startX));
    until(1507);
    EXPECT_TRUE(d.flownToTarget());
    EXPECT_NEAR(d.container()->x(), 700, 1e-6);
    EXPECT_NEAR(d.container()->y(), 10, 1e-6);
    EXPECT_EQ(d.phase(), BattleLootItemIcon::Phase::Fading);
    // Halfway through the fade, which like the flight takes 500 ms; the drop must be growing and
    // turning transparent at once.
    until(1757);
    EXPECT_GT(d.container()->scaleX(), 1);
    EXPECT_LT(d.container()->alpha(), 1);
    until(2020);
    // The end of the fade takes the drop out of the list as well as off the layer.
    EXPECT_TRUE(loot.drops().empty());
    EXPECT_EQ(lootLayer->numChildren(), 0);
}

TEST_F(BattleLoot, PowerIsEnergyAndNamesWithoutAnItemOrAPictureMakeNoDrop) {
    // Must exist before the rewards are added, since it is their log lines that are checked below.
    log::Capture capture;
    loot.addAttackRewardItem(
        std::nullopt,
        Value::object({{"power", 2}, {"nothing", 3}, {"wood", 4}, {"coin", 0}, {"exp", -1}}));
    EXPECT_EQ(me->wood, 4);  // paid, with no drop to show
    EXPECT_EQ(me->coin, 100);
    // Of five entries one makes a drop. "nothing" and "wood" are named in the log, and the amounts
    // 0 and -1 add neither a drop nor coins.
    ASSERT_EQ(loot.drops().size(), 1u);
    EXPECT_EQ(drop(0).type(), "energy");
    EXPECT_EQ(loot.loots(), 1);
    EXPECT_TRUE(capture.contains("\"nothing\"")) << capture.text();
    EXPECT_TRUE(capture.contains("\"wood\"")) << capture.text();
    loot.addAttackRewardItem(std::nullopt, Value());  // no reward
    EXPECT_EQ(loot.loots(), 1);
}

// Covers both states at once: the first drop is on the layer at 400 ms while the second still
// waits for its turn.
TEST_F(BattleLoot, TheEndOfTheBattleEndsDropsWaitingAndShown) {
    loot.addAttackRewardItem(std::nullopt, Value::object({{"coin", 5}}));
    until(400);
    loot.addAttackRewardItem(std::nullopt, Value::object({{"exp", 5}}));
    ASSERT_EQ(loot.drops().size(), 2u);
    // Held by shared pointer, because clear() empties the list and the listener below must still
    // have its drop.
    auto shown = loot.drops().at(0);
    int closes = 0;
    auto c = shown->listen(BattleLootItemIcon::CLOSE, [&](Event&) { ++closes; });
    loot.clear();
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(loot.loots(), 0);
    EXPECT_TRUE(loot.drops().empty());
    EXPECT_EQ(lootLayer->numChildren(), 0);
    // Long past 800 ms, when the waiting drop would have shown, and 1800 ms, when the shown one
    // would have picked itself up. Neither timer may fire after clear().
    until(3000);
    EXPECT_EQ(lootLayer->numChildren(), 0);
    EXPECT_EQ(count("LOOT_PICKUP"), 0);
}

TEST_F(BattleLoot, APieceWithNoBarFadesWhereItWasPickedUpAndAFailedPictureEndsTheDrop) {
    test::FakeLoadService pictures;
    LootAssetLoader::setLoadService(&pictures);
    // The pieces are built straight on a scene, without the loot around them. The null target
    // function means no bar has a place, so there is nowhere to fly to.
    BattleLootScene scene{lootLayer, hud, nullptr, [] { return 0.25; }};
    int ended = 0;
    auto piece = std::make_shared<BattleLootItemIcon>(LootItem(1, "", "77"), scene,
                                                      [&](BattleLootItemIcon&) { ++ended; });
    auto failing = std::make_shared<BattleLootItemIcon>(LootItem(1, "", "78"), scene,
                                                        [&](BattleLootItemIcon&) { ++ended; });
    // Each piece asks for its picture when it is built, in order: items[0] belongs to the first
    // piece and items[1] to the failing one.
    ASSERT_EQ(pictures.items.size(), 2u);
    for (const auto& d : {piece, failing}) {
        lootLayer->addChild(d->container());
        d->shown();
        EXPECT_EQ(d->phase(), BattleLootItemIcon::Phase::Waiting);  // no picture yet
    }
    int ready = 0;
    auto r = piece->listen(TavroReadyEvent::READY, [&](Event&) { ++ready; });
    auto picture = std::make_shared<Bitmap>(BitmapData::create(20, 16, 0xFFFF0000), true);
    // The piece was told to show earlier but waited for this. The arrival of the picture reports
    // READY and starts the bounce at once, with the clock still at 0, so the rest begins near 600
    // ms and 1005 falls within the pulse.
    pictures.items[0]->setData(LoadData::ofBitmap(picture));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(piece->phase(), BattleLootItemIcon::Phase::Bouncing);
    until(1005);
    ASSERT_EQ(piece->phase(), BattleLootItemIcon::Phase::Pulsing);
    MouseEvent down(MouseEvent::MOUSE_DOWN, Point{});
    piece->container()->dispatchEvent(down);
    // The flight is skipped, and x stays put below while the alpha falls.
    EXPECT_EQ(piece->phase(), BattleLootItemIcon::Phase::Fading);
    const double x = piece->container()->x();
    until(1255);
    EXPECT_DOUBLE_EQ(piece->container()->x(), x);
    EXPECT_LT(piece->container()->alpha(), 1);

    log::Capture capture;
    test::FakeLoadService::fail(pictures.items[1]);
    EXPECT_TRUE(capture.contains("LOOT_ICON_LOAD_FAILURE")) << capture.text();
    EXPECT_EQ(failing->phase(), BattleLootItemIcon::Phase::Ended);
    EXPECT_EQ(failing->container()->parent(), nullptr);
    // The fade began at 1005 and takes 500 ms, so it is over by now. The callback has then run
    // once for each piece: for the failed picture and for the finished fade.
    until(1600);
    EXPECT_EQ(ended, 2);
    EXPECT_EQ(lootLayer->numChildren(), 0);
}

}  // namespace
}  // namespace dvk
