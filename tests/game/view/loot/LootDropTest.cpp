/*
 * Runs loot drops through their whole life on a virtual clock, from the request in GameUtils to
 * the icon that leaves the screen. A request first counts in GameUtils::lootsNum, then appears in
 * LootManager's list and on the stage's loot scene, and on pick-up its icon moves to the separate
 * flight layer. Tests move time with until(), which takes absolute milliseconds, so the times in a
 * test must rise. The manager, the symbol registry, the tweens and the pending count are shared by
 * the whole process, so the fixture sets them up before each test and clears them after it.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../../../sound/FakeLoadService.h"
#include "Screenshot.h"
#include "game/TavroReadyEvent.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/GameUtils.h"
#include "game/services/GameServices.h"
#include "game/view/loot/LootManager.h"
#include "game/view/tooltip/BitmapNumberScrollingTextSprite.h"
#include "game/view/tooltip/BitmapTextFactory.h"
#include "iso/IsoStage.h"
#include "net/loader/ITavroLoadService.h"
#include "net/loader/LoadData.h"
#include "net/loader/TavroLoadEvent.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

constexpr const char* kExp = "100022";
constexpr const char* kCoin = "100001";
constexpr const char* kEssence = "100003";
constexpr const char* kWood = "100002";
constexpr const char* kRuby = "100090";

// Keeps the pictures asked for; tests complete or fail them.
using Pictures = test::FakeLoadService;

// Stands in for the sound service and keeps each id in the order played, so a test can check both
// that a sound came and that it came once.
struct Sounds : ISoundService {
    std::vector<std::string> played;
    bool playSoundFX(const std::string& id) override {
        played.push_back(id);
        return true;
    }
    int count(const std::string& id) const {
        return static_cast<int>(std::count(played.begin(), played.end(), id));
    }
};

// The drops of one map over a plain stage, with fixed settings (bounce 0.6 s,
// flight 0.8 s, fade 0.3 s) and a fixed random source.
struct LootDrops : ::testing::Test {
    // Time stands still between calls to until(), so a check made after it sees the exact state at
    // that millisecond.
    ScopedVirtualRuntime rt;
    std::shared_ptr<iso::IsoStage> stage = std::make_shared<iso::IsoStage>(800, 600);
    SpritePtr flightLayer = std::make_shared<Sprite>();
    Sounds sounds;
    LootManager& manager = LootManager::getInstance();
    // Every target the manager asks a place for is recorded here; an empty list therefore proves
    // that no bar was looked up.
    std::vector<LootTarget> asked;

    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(
            doc.load_file((std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").c_str()));
        // A ruby item, which the sample data lacks.
        auto row = doc.select_node("//Item").node().parent().append_child("Item");
        // The new row is added beside the existing items, under the same parent, before the
        // document goes to GameObjectManager. The first pair spells out its type so that the
        // braces after it can take the same one.
        for (auto [k, v] : {std::pair{"id", kRuby},
                            {"name", "ruby"},
                            {"type", "ruby"},
                            {"data_type", "Account"},
                            {"base_cache_key", "ruby"}})
            row.append_attribute(k) = v;
        GameObjectManager::getInstance().init(doc);
        for (const char* library : {"/ui.json", "/icons.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + library);
        BitmapTextFactory::setAtlasFolder(std::string(DVK_ART_DIR) + "/digits");
        // The pending count is static and outlives a test, so requests left by an earlier one
        // would otherwise add to lootsNum here.
        GameUtils::cancelPendingLoot();
        services().setSound(&sounds);
        services().setLoot(&manager);
        // Coins get a real place, (700, 10), while other targets get none. That lets one fixture
        // cover both a flight to a bar and a flight to the default point.
        manager.attach(stage, flightLayer, [this](LootTarget t) -> std::optional<Point> {
            asked.push_back(t);
            if (t == LootTarget::CoinBar) return Point{700, 10};
            return std::nullopt;  // the default point
        });
        manager.setSettings({0.6, 60, 0.8, 1, 0.3});
        // With a constant 0.25 the sideways throw can be worked out: a quarter of the width 60
        // gives x = 15.
        manager.setRandom([] { return 0.25; });
    }
    void TearDown() override {
        // Some tests point the loader at a fake that lives in the test body, so the pointer must
        // be reset before another test loads a picture.
        LootAssetLoader::setLoadService(nullptr);
        manager.clear();
        Tween::killAll();
        SymbolRegistry::global().clear();
    }
    // The argument is a point in time, not a span: until(350) after until(200) moves the clock by
    // 150 ms. The tweens are updated after the clock so that positions match the new time.
    void until(double ms) {
        rt.advance(ms - rt.clock().monotonicMs());
        TweenEngine::instance().update();
    }
    // Counts the children of the loot scene. A drop that has been picked up is no longer among
    // them, though the manager still lists it while it flies.
    std::size_t onMap() const { return stage->lootScene()->children().size(); }
    // The index follows the order of appearance, and at() throws when there is no such drop. The
    // reference does not keep the drop alive; a test that looks at a drop after the manager lets
    // it go must hold the shared pointer instead.
    LootItemIcon& drop(std::size_t i) { return *manager.drops().at(i); }
    // The flight layer holds flying icons as well as numbers, so the children are told apart by
    // their type.
    int risingNumbers() const {
        int n = 0;
        for (int i = 0; i < flightLayer->numChildren(); ++i)
            if (std::dynamic_pointer_cast<BitmapNumberScrollingTextSprite>(
                    flightLayer->getChildAt(i)))
                ++n;
        return n;
    }
};

TEST_F(LootDrops, DropsAskedTogetherAppearTwoHundredMillisecondsApart) {
    GameUtils::addLootIcon(5, kExp, nullptr);
    GameUtils::addLootIcon(100, kCoin, nullptr);
    GameUtils::addLootIcon(4, kEssence, nullptr);
    // An amount of zero is not queued: four calls leave lootsNum at 3, and no fourth drop takes a
    // slot later.
    GameUtils::addLootIcon(0, kCoin, nullptr);  // nothing
    EXPECT_EQ(GameUtils::lootsNum, 3);
    // The times sit on both sides of each step. The first drop also waits its 200 ms, so nothing
    // shows at 199 and one shows at 200; the third comes at 3 x 200 = 600, when the pending count
    // reaches 0.
    struct Case {
        double at;
        std::size_t shown;
        int pending;
    } cases[] = {{199, 0, 3}, {200, 1, 2}, {399, 1, 2}, {400, 2, 1}, {600, 3, 0}};
    for (auto c : cases) {
        until(c.at);
        EXPECT_EQ(onMap(), c.shown) << c.at;
        EXPECT_EQ(GameUtils::lootsNum, c.pending) << c.at;
    }
    ASSERT_EQ(manager.drops().size(), 3u);
    EXPECT_EQ(drop(0).type(), "exp");
    EXPECT_EQ(drop(1).type(), "coin");
    EXPECT_EQ(drop(2).type(), "essence");
    EXPECT_EQ(sounds.count("LOOT_SPAWNED"), 3);
}

TEST_F(LootDrops, AnUntouchedDropBouncesSquashesRestsPulsesAndFliesByItself) {
    GameUtils::addLootIcon(5, kExp, nullptr);
    until(200);
    ASSERT_EQ(manager.drops().size(), 1u);
    LootItemIcon& d = drop(0);
    ASSERT_TRUE(d.icon());
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Bouncing);
    int activations = 0, completes = 0;
    auto a = d.listen(LootItemIcon::ACTIVATE, [&](Event&) { ++activations; });
    auto c = d.listen(LootItemIcon::COMPLETE, [&](Event&) { ++completes; });
    // Up 50 over a quarter of B (sine out), down to 25 below over the next.
    until(350);
    EXPECT_NEAR(d.z(), 50, 1e-6);
    // The two checks bracket the landing: at 480 the drop is still above its lowest point, and at
    // 560 it lies there and is being squashed.
    until(480);
    EXPECT_GT(d.z(), -25);
    until(560);
    EXPECT_NEAR(d.z(), -25, 1e-6);
    EXPECT_NEAR(d.x(), 0.25 * 60, 1e-6);  // a coin of 0.25: positive side, a quarter of the width
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Squashing);
    EXPECT_LT(d.icon()->scaleY(), 1);
    until(1050);
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Resting);
    EXPECT_DOUBLE_EQ(d.icon()->scaleY(), 1);
    // Coming to rest sends ACTIVATE once and does not pick the drop up; without a mouse it waits,
    // then pulses, and is collected later.
    EXPECT_EQ(activations, 1);
    EXPECT_FALSE(d.pickedUp());
    until(1600);
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Pulsing);
    EXPECT_GT(d.icon()->scaleX(), 1);
    EXPECT_EQ(sounds.count("LOOT_PICKUP"), 0);
    // By now the drop has collected itself. Its icon has left the map for the flight layer, one
    // rising number shows the amount, and COMPLETE has been sent although the flight still runs.
    until(2500);
    EXPECT_TRUE(d.pickedUp());
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Flying);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(sounds.count("LOOT_PICKUP"), 1);
    EXPECT_EQ(onMap(), 0u);
    EXPECT_EQ(d.icon()->parent(), flightLayer.get());
    EXPECT_EQ(risingNumbers(), 1);
    EXPECT_EQ(asked, std::vector<LootTarget>{LootTarget::LevelBar});
    // A flight takes 0.8 s, so one that had begun by 2500 is over by 3300 at the latest.
    until(3400);
    // The level bar has no place yet: the flight ends at the default point.
    EXPECT_TRUE(d.flownToTarget());
    // The variable d refers to a drop that the manager owns, so it is not read once the list is
    // expected to be empty.
    until(4000);
    EXPECT_TRUE(manager.drops().empty());
}

TEST_F(LootDrops, RollingOverABouncingDropPicksItUpOnceAndItNeverRests) {
    GameUtils::addLootIcon(150, kCoin, nullptr);
    until(300);
    // This shared pointer keeps the drop alive after the manager has let it go, because its phase
    // and icon are still checked at the end.
    auto held = manager.drops().at(0);
    LootItemIcon& d = *held;
    ASSERT_EQ(d.phase(), LootItemIcon::Phase::Bouncing);
    int activations = 0;
    auto a = d.listen(LootItemIcon::ACTIVATE, [&](Event&) { ++activations; });
    MouseEvent over(MouseEvent::ROLL_OVER, Point{});
    d.container()->dispatchEvent(over);
    EXPECT_TRUE(over.propagationStopped());
    EXPECT_TRUE(d.pickedUp());
    // A coin has a pick-up sound of its own, while the exp and essence drops in the other tests
    // play plain LOOT_PICKUP.
    EXPECT_EQ(sounds.count("LOOT_PICKUP_coin"), 1);
    EXPECT_FALSE(d.container()->mouseEnabled());
    // These events are sent straight to the container, without a hit test, so the drop itself must
    // ignore a second pick-up. The sound count stays at 1.
    MouseEvent again(MouseEvent::ROLL_OVER, Point{});
    d.container()->dispatchEvent(again);
    MouseEvent down(MouseEvent::MOUSE_DOWN, Point{});
    d.container()->dispatchEvent(down);
    EXPECT_EQ(sounds.count("LOOT_PICKUP_coin"), 1);
    // Picked up at 300, the coin arrives at 300 + 800 = 1100. An untouched drop would be resting
    // by 1050, so zero activations here show that the pick-up cut the bounce short.
    until(1300);
    EXPECT_EQ(activations, 0);
    EXPECT_TRUE(d.flownToTarget());
    EXPECT_NEAR(d.icon()->x(), 700, 1e-6);
    EXPECT_NEAR(d.icon()->y(), 10, 1e-6);
    until(1700);
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Ended);
    EXPECT_EQ(d.icon()->parent(), nullptr);
    EXPECT_TRUE(manager.drops().empty());
}

TEST_F(LootDrops, APressPicksUpOnlyOnceTheDropRests) {
    GameUtils::addLootIcon(3, kEssence, nullptr);
    until(250);
    LootItemIcon& d = drop(0);
    // At 250 the drop has been on the map for 50 ms. A press does nothing then, unlike a
    // roll-over, which collects a drop in mid-bounce.
    MouseEvent early(MouseEvent::MOUSE_DOWN, Point{});
    d.container()->dispatchEvent(early);
    EXPECT_FALSE(d.pickedUp());
    until(1050);
    ASSERT_EQ(d.phase(), LootItemIcon::Phase::Resting);
    MouseEvent down(MouseEvent::MOUSE_DOWN, Point{});
    d.container()->dispatchEvent(down);
    EXPECT_TRUE(d.pickedUp());
    EXPECT_EQ(sounds.count("LOOT_PICKUP"), 1);
}

TEST_F(LootDrops, KindsWithoutAPictureAndUnknownItemsMakeNoDropAndAreLogged) {
    // The log names the type when the item is known but has no picture, and the id when the item
    // itself is unknown.
    struct Case {
        const char* item;
        const char* logged;
    } cases[] = {{kRuby, "\"ruby\""}, {kWood, "\"wood\""}, {"999999", "\"999999\""}};
    for (auto c : cases) {
        log::Capture capture;
        GameUtils::addLootIcon(7, c.item, nullptr);
        // The count is 0 right after the call, so the request is refused before it is queued and
        // not when its turn comes.
        EXPECT_EQ(GameUtils::lootsNum, 0) << c.item;
        EXPECT_TRUE(capture.contains(c.logged)) << capture.text();
    }
    until(2000);
    EXPECT_TRUE(manager.drops().empty());
    EXPECT_EQ(onMap(), 0u);
}

TEST_F(LootDrops, ClearingTheMapEndsDropsInFlightOnTheMapAndStillPending) {
    GameUtils::addLootIcon(5, kExp, nullptr);
    GameUtils::addLootIcon(100, kCoin, nullptr);
    GameUtils::addLootIcon(4, kEssence, nullptr);
    // At 420 all three states exist at once: exp appeared at 200, the coin at 400, and the essence
    // is pending until 600.
    until(420);
    ASSERT_EQ(manager.drops().size(), 2u);
    MouseEvent over(MouseEvent::ROLL_OVER, Point{});
    drop(0).container()->dispatchEvent(over);  // flying
    auto flying = manager.drops().at(0);
    ASSERT_EQ(flying->phase(), LootItemIcon::Phase::Flying);
    int closes = 0;
    // Listening starts after the pick-up, so the single CLOSE counted below comes from clear().
    auto c = flying->listen(LootItemIcon::CLOSE, [&](Event&) { ++closes; });
    manager.clear();
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(manager.drops().empty());
    EXPECT_EQ(GameUtils::lootsNum, 0);
    EXPECT_EQ(onMap(), 0u);
    EXPECT_EQ(flying->icon()->parent(), nullptr);
    // The cast names the Tweenable base because that is the object a tween works on. A tween left
    // running would go on moving an icon that is off the screen.
    EXPECT_FALSE(Tween::isTweening(static_cast<const Tweenable*>(flying->icon().get())));
    // Running well past 600 shows that the pending essence was cancelled too. Clearing does not
    // collect anything, hence no coin sound.
    until(5000);
    EXPECT_TRUE(manager.drops().empty());
    EXPECT_EQ(onMap(), 0u);
    EXPECT_EQ(sounds.count("LOOT_PICKUP_coin"), 0);
}

TEST_F(LootDrops, ADropWithoutABarFadesWhereItWasPickedUp) {
    Pictures pictures;
    LootAssetLoader::setLoadService(&pictures);
    GameUtils::addLootIcon(1, "", nullptr, "77");  // a collection piece: no HUD bar
    until(200);
    ASSERT_EQ(pictures.items.size(), 1u);
    LootItemIcon& d = drop(0);
    EXPECT_EQ(d.type(), "COLLECTION_TYPE");
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Waiting);  // on the map, no picture yet
    int ready = 0;
    auto r = d.listen(TavroReadyEvent::READY, [&](Event&) { ++ready; });
    // The picture comes 100 ms after the drop was placed. The bounce starts from its arrival and
    // not from the drop's own time, since the drop was still waiting until then.
    until(300);
    auto picture = std::make_shared<Bitmap>(BitmapData::create(20, 16, 0xFFFF0000), true);
    pictures.items[0]->setData(LoadData::ofBitmap(picture));
    EXPECT_EQ(ready, 1);
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Bouncing);
    MouseEvent over(MouseEvent::ROLL_OVER, Point{});
    d.container()->dispatchEvent(over);
    EXPECT_EQ(d.phase(), LootItemIcon::Phase::Fading);
    // The place is noted at pick-up, at 300. At 500 the 0.3 s fade is two thirds through, so the
    // icon is partly transparent but must not have moved.
    const Point at{d.icon()->x(), d.icon()->y()};
    until(500);
    EXPECT_DOUBLE_EQ(d.icon()->x(), at.x);
    EXPECT_DOUBLE_EQ(d.icon()->y(), at.y);
    EXPECT_LT(d.icon()->alpha(), 1);
    // The manager did not even ask for a place, which differs from the level bar, where it asks
    // and gets none.
    EXPECT_TRUE(asked.empty());
    until(800);
    EXPECT_TRUE(manager.drops().empty());
}

TEST_F(LootDrops, ADropWhosePictureFailsEndsAtOnceWithALogLine) {
    Pictures pictures;
    LootAssetLoader::setLoadService(&pictures);
    GameUtils::addLootIcon(1, "", nullptr, "78");
    until(200);
    ASSERT_EQ(manager.drops().size(), 1u);
    ASSERT_EQ(pictures.items.size(), 1u);
    // Capturing starts after the drop is on the map, so the line found below can only come from
    // the failed picture.
    log::Capture capture;
    pictures.items[0]->failWith(
        TavroLoadErrorEvent(TavroLoadErrorEvent::LOAD_ERROR, pictures.items[0]->url(), 0, "gone"));
    EXPECT_TRUE(capture.contains("LOOT_ICON_LOAD_FAILURE")) << capture.text();
    // No time passes between the failure and these checks: the drop is removed during the failure
    // call, and its spawn sound is not played.
    EXPECT_TRUE(manager.drops().empty());
    EXPECT_EQ(onMap(), 0u);
    EXPECT_EQ(sounds.count("LOOT_SPAWNED"), 0);
}

TEST_F(LootDrops, ADropInFlight) {
    auto root = std::make_shared<Sprite>();
    root->addChild(stage);
    // Added after the stage, the flight layer is drawn over the map, so the flying icon stays in
    // front.
    root->addChild(flightLayer);
    stage->renderView();  // the map's origin at the view's centre
    GameUtils::addLootIcon(150, kCoin, nullptr);
    GameUtils::addLootIcon(5, kExp, nullptr);
    // Both drops are on the map at 500, the coin since 200 and the exp since 400.
    until(500);
    stage->update(true);
    MouseEvent over(MouseEvent::ROLL_OVER, Point{});
    drop(0).container()->dispatchEvent(over);
    // The coin was picked up at 500, so 900 is halfway through its 800 ms flight, while the exp
    // remains on the map. The stage is updated again so that the picture shows the state at this
    // time.
    until(900);
    stage->update(true);
    ASSERT_EQ(drop(0).phase(), LootItemIcon::Phase::Flying);
    testing::ScreenshotOptions opts;
    opts.width = 800;
    opts.height = 600;
    opts.background = 0xFF3A6A2A;
    EXPECT_TRUE(testing::matchesScreenshot(*root, "loot_drop_in_flight", opts));
}

}  // namespace
}  // namespace dvk
