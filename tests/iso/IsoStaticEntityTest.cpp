// Static entities: skins from the library and the cache, the picture
// sequence, placeholders and the mended faults of the skin build.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestSkins.h"
#include "game/util/AppConfig.h"
#include "iso/IsoMapEntityEvents.h"
#include "iso/IsoStage.h"
#include "iso/IsoStaticEntity.h"
#include "iso/Map.h"
#include "iso/MapEntityCache.h"
#include "iso/SkinRenderList.h"
#include "iso/Tile.h"
#include "runtime/Log.h"
#include "runtime/display/Bitmap.h"

namespace dvk::iso {
namespace {

using testing::TestSkin;
using testing::TestSkinLibrary;

// The smallest entity that can be skinned. The road flag is fixed when it is made, and the URL
// follows the cache key, which is the form the missing-skin message is checked against.
// IsoStaticEntity::create returns it already initialised; std::make_shared leaves that step to the
// test.
class Skinned : public IsoStaticEntity {
public:
    explicit Skinned(std::string key, bool road = false)
        : IsoStaticEntity(std::move(key)), road_(road) {}
    bool isRoad() const override { return road_; }
    std::string assetURL() const override { return "/assets/test/" + cacheKey() + ".anim"; }

private:
    bool road_;
};

// The colour of the frame an entity shows, to tell frames apart.
int shownFrame(const IsoStaticEntity& e) {
    // Gives -1 when there is no bitmap or when the pixel matches none of the eight known colours,
    // so a wrong picture can't pass for frame 0.
    auto* pic = dynamic_cast<Bitmap*>(e.displayObject().get());
    if (!pic || !pic->bitmapData()) return -1;
    // The alpha byte is masked off, since frames are told apart by colour alone.
    const std::uint32_t rgb = pic->bitmapData()->getPixel32(1, 1) & 0xFFFFFF;
    for (int f = 0; f < 8; ++f)
        if (rgb == TestSkinLibrary::colorOf(f)) return f;
    return -1;
}

struct SkinFixture : ::testing::Test {
    // Read while the fixture is built, which comes before SetUp overwrites it. The configuration
    // is shared by the whole program, so TearDown has to put this value back.
    std::string savedDelay = AppConfig::game.getValue("ANIMATION_DELAY");
    // Three skins: one with four frames that can animate, one with a single frame, and one that
    // exists but lacks the "grid" child a skin needs.
    TestSkinLibrary library{
        {{"Anim_1_SW", 4}, {"Still_1_SW", 1}, {"NoGrid_1_SW", 1, 64, 48, 0, 0, false}}};
    void SetUp() override { AppConfig::game.setValue("ANIMATION_DELAY", "2"); }
    void TearDown() override { AppConfig::game.setValue("ANIMATION_DELAY", savedDelay); }
};

TEST_F(SkinFixture, ThePictureSequenceWithDelayTwo) {
    auto e = IsoStaticEntity::create<Skinned>("Anim_1_SW");
    e->setActive(true);
    ASSERT_EQ(e->frames().size(), 4u);
    EXPECT_EQ(shownFrame(*e), 0);
    std::vector<int> shown;
    for (int i = 0; i < 12; ++i) {
        e->renderClip();
        shown.push_back(shownFrame(*e));
    }
    // With a delay of 2 a picture stays for two calls, and a change skips a frame. Over these
    // twelve calls frames 1 and 3 show in the first pass alone; after that 0 and 2 take turns.
    EXPECT_EQ(shown, (std::vector<int>{1, 1, 3, 3, 0, 0, 2, 2, 0, 0, 2, 2}));
    // The entity was put on the render list without the test asking for it.
    EXPECT_TRUE(SkinRenderList::getInstance().contains(e.get()));
}

TEST_F(SkinFixture, ZoomedOutOrInactiveShowsTheFirstFrame) {
    IsoStage stage(400, 300);
    auto e = IsoStaticEntity::create<Skinned>("Anim_1_SW");
    e->setActive(true);
    // The zoom is read from the iso stage, so the entity has to know it before a zoom can have an
    // effect.
    e->setIsoStage(&stage);
    e->renderClip();
    e->renderClip();
    ASSERT_EQ(shownFrame(*e), 1);
    const int counter = e->frameCounter();
    stage.setCurrentZoom(0.3);
    e->renderClip();
    EXPECT_EQ(shownFrame(*e), 0);
    EXPECT_EQ(e->frameCounter(), counter);  // the counter keeps its value
    stage.setCurrentZoom(1);
    e->renderClip();
    // Zooming out had put the entity back on frame 0, so it goes on to 1 from there. Without the
    // break the third call would have shown frame 3, as in the sequence above.
    EXPECT_EQ(e->frameIndex(), 1);
    e->setActive(false);
    e->renderClip();
    EXPECT_EQ(shownFrame(*e), 0);
}

TEST_F(SkinFixture, RoadsAndADelayOfZeroNeverAnimate) {
    auto road = IsoStaticEntity::create<Skinned>("Anim_1_SW", true);
    // A road is held on the frame chosen for it, even while active. It does not fall back to frame
    // 0 as an inactive entity does.
    road->setActive(true);
    road->showFrame(2);
    for (int i = 0; i < 6; ++i) road->renderClip();
    EXPECT_EQ(shownFrame(*road), 2);

    // Zero and negative delays both mean no animation, so neither may reach the frame stepping.
    for (const char* delay : {"0", "-3"}) {
        SCOPED_TRACE(delay);
        AppConfig::game.setValue("ANIMATION_DELAY", delay);
        // Made after the delay is set, so the result holds whether the delay is read at creation
        // or while rendering.
        auto e = IsoStaticEntity::create<Skinned>("Anim_1_SW");
        e->setActive(true);
        for (int i = 0; i < 6; ++i) e->renderClip();
        EXPECT_EQ(shownFrame(*e), 0);
    }
}

TEST_F(SkinFixture, AFrameChosenBeforeTheSkinArrivesIsShownThen) {
    auto first = IsoStaticEntity::create<Skinned>("Late_1_SW", true);
    auto second = IsoStaticEntity::create<Skinned>("Late_1_SW", true);
    ASSERT_TRUE(first->showsPlaceholder());
    // There is no skin to show yet, so the entity has to remember the number until initialize
    // finds one. The two choose different frames to prove that the choice is not kept in the
    // record they share.
    first->showFrame(2);
    second->showFrame(1);
    // From here on the key can be found. The entities do not pick that up by themselves, hence the
    // two initialize calls.
    TestSkinLibrary late{{{"Late_1_SW", 4}}, "mem://late.json"};
    first->initialize();   // built from the symbol
    second->initialize();  // from the skin cache
    EXPECT_EQ(shownFrame(*first), 2);
    EXPECT_EQ(shownFrame(*second), 1);
}

TEST_F(SkinFixture, OneSkinBuildPerKeyWhileTheCacheIsOn) {
    MapEntityCache& cache = MapEntityCache::getInstance();
    auto a = IsoStaticEntity::create<Skinned>("Anim_1_SW");
    a->showFrame(3);
    auto b = IsoStaticEntity::create<Skinned>("Anim_1_SW");
    EXPECT_EQ(cache.rasterisations, 1);
    EXPECT_TRUE(cache.contains("Anim_1_SW"));
    EXPECT_EQ(b->frameIndex(), 0);  // a new entity of the key starts on frame 0
    // The bitmaps are compared by pointer: both entities use the same pictures, not equal copies.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(a->frames()[i].bitmap, b->frames()[i].bitmap);

    IsoStaticEntity::setCacheEnabled(false);
    auto c = IsoStaticEntity::create<Skinned>("Still_1_SW");
    auto d = IsoStaticEntity::create<Skinned>("Still_1_SW");
    // One build from before plus one for c and one for d: with the cache off, entities of the same
    // key no longer share a record.
    EXPECT_EQ(cache.rasterisations, 3);
    EXPECT_FALSE(cache.contains("Still_1_SW"));
    EXPECT_NE(&c->frames(), &d->frames());
}

TEST_F(SkinFixture, TheCacheKeepsTheFirstRecordOfAKey) {
    MapEntityCache& cache = MapEntityCache::getInstance();
    auto first = std::make_shared<IsoMapEntityCache>(1, 2, std::vector<SkinFrame>{});
    auto second = std::make_shared<IsoMapEntityCache>(3, 4, std::vector<SkinFrame>{});
    EXPECT_EQ(cache.add("k", first), first);
    // A caller has to go on with the record that add returns, because its own may have been turned
    // down.
    EXPECT_EQ(cache.add("k", second), first);
    // Asking for an absent key throws, while removing one is harmless.
    EXPECT_THROW(cache.getZhenXing("absent"), std::out_of_range);
    cache.remove("absent");
    cache.remove("k");
    EXPECT_FALSE(cache.contains("k"));
}

TEST_F(SkinFixture, ReadyForALateListener) {
    auto found = IsoStaticEntity::create<Skinned>("Still_1_SW");
    int heard = 0;
    // The entity was ready before the listener came, so listenReady calls it at once. A plain
    // listen would have missed the event.
    auto h1 = found->listenReady([&](Event&) { ++heard; });
    EXPECT_EQ(heard, 1);

    auto missing = IsoStaticEntity::create<Skinned>("Absent_1_SW");
    int heardMissing = 0;
    auto h2 = missing->listenReady([&](Event&) { ++heardMissing; });
    // A placeholder does not count as ready for a late listener. It waits for the next initialize,
    // which sends the event even though the skin is still missing.
    EXPECT_EQ(heardMissing, 0);
    missing->initialize();
    EXPECT_EQ(heardMissing, 1);
}

TEST_F(SkinFixture, MissingSkinsShowThePlaceholderAndSendReady) {
    struct Case {
        const char* key;
        const char* why;
    };
    for (const Case& c : {Case{"Absent_1_SW", ""}, Case{"NoGrid_1_SW", "no \"grid\" child"},
                          Case{"", "the skin key is empty"}}) {
        SCOPED_TRACE(c.key);
        log::Capture lines;
        // Made without create, so the listener is in place before initialize sends its event.
        auto e = std::make_shared<Skinned>(c.key);
        int ready = 0;
        auto h = e->listen(EntityReadyEvent::READY, [&](Event&) { ++ready; });
        e->initialize();
        EXPECT_EQ(ready, 1);
        EXPECT_TRUE(e->showsPlaceholder());
        // The placeholder hangs among the sprites and leaves the display object empty, so code
        // that reads the display object must allow for null.
        EXPECT_FALSE(e->displayObject());
        EXPECT_TRUE(lines.contains(std::string("Couldn't find a definition for symbol: ") + c.key +
                                   " in /assets/test/" + c.key + ".anim"));
        EXPECT_TRUE(lines.contains(c.why));
    }
}

TEST_F(SkinFixture, PlaceholderSizesTakeTheNearestOfFour) {
    // The size follows the footprint but stops at a largest picture: 2 tiles give 128, and 6 give
    // 256.
    for (auto [footprint, width] : std::vector<std::pair<int, int>>{{0, 64}, {2, 128}, {6, 256}}) {
        auto e = std::make_shared<Skinned>("Absent_1_SW");
        e->setFootprint(footprint, footprint);
        e->initialize();
        auto* pic = dynamic_cast<Bitmap*>(e->sprites().front().get());
        ASSERT_TRUE(pic);
        EXPECT_EQ(pic->bitmapData()->width(), width);
        // Centred on the entity: a picture 128 wide starts at -64.
        EXPECT_EQ(pic->x(), -width / 2.0);
    }
    auto skinned = IsoStaticEntity::create<Skinned>("Still_1_SW");
    auto before = skinned->sprites();
    // Once a real skin is shown, a request for the placeholder changes nothing.
    skinned->initPreShowSkin(2);
    EXPECT_EQ(skinned->sprites(), before);
}

TEST_F(SkinFixture, EachEntityKeepsItsOwnFootprintAndBox) {
    Map map(nullptr);
    ASSERT_TRUE(map.initializeLayout(R"(<Map width="24" height="24"/>)"));
    // The record is built while the first entity has no footprint yet.
    auto first = IsoStaticEntity::create<Skinned>("Still_1_SW");
    first->setFootprint(3, 3);
    auto second = IsoStaticEntity::create<Skinned>("Still_1_SW");
    // Both entities use one cached record, so a footprint stored there would give both the same
    // size. 3 by 3 makes 9 tiles and a width of 3 * 32 = 96; 2 by 2 makes 4 tiles and a length of
    // 64.
    second->setFootprint(2, 2);
    map.addObject(first);
    map.addObject(second);
    first->moveToGrid(2, 2);
    second->moveToGrid(10, 10);
    EXPECT_EQ(first->tiles().size(), 9u);
    EXPECT_EQ(second->tiles().size(), 4u);
    EXPECT_EQ(first->width(), 96);
    EXPECT_EQ(second->length(), 64);
    EXPECT_EQ(second->height(), 40);  // the anchor's y
    // A re-skin from the record keeps the tiles.
    second->initialize();
    EXPECT_EQ(second->tiles().size(), 4u);
    // The far corner of a 2 by 2 footprint at (10, 10), still owned after the new skin.
    EXPECT_EQ(map.getTileAt(11, 11)->owner(), second.get());
}

TEST_F(SkinFixture, ThePictureSitsOnTheAnchor) {
    auto e = IsoStaticEntity::create<Skinned>("Still_1_SW");
    EXPECT_EQ(e->assetX(), 32);
    EXPECT_EQ(e->assetY(), 40);
    // The picture is shifted by minus the anchor, so the anchor point falls on the entity's
    // origin.
    EXPECT_EQ(e->displayObject()->x(), -32);
    EXPECT_EQ(e->displayObject()->y(), -40);
    EXPECT_EQ(e->sprites().size(), 1u);
    // The frames are the library's own pictures: nothing is drawn again.
    auto lib = SymbolRegistry::global().library("mem://skins.json");
    ASSERT_TRUE(lib);
    const AtlasRegion* region = lib->region("Still_1_SW#0");
    ASSERT_TRUE(region);
    EXPECT_EQ(e->frames()[0].bitmap, lib->regionBitmap(*region));
}

TEST_F(SkinFixture, DisposeLeavesTheRendererAndTheTiles) {
    Map map(nullptr);
    ASSERT_TRUE(map.initializeLayout(R"(<Map width="24" height="24"/>)"));
    auto e = IsoStaticEntity::create<Skinned>("Anim_1_SW");
    e->setFootprint(1, 1);
    map.addObject(e);
    e->moveToGrid(1, 1);
    ASSERT_TRUE(SkinRenderList::getInstance().contains(e.get()));
    // Taking the entity off the map also disposes it: it leaves the render list, frees its tile
    // and drops its picture. The test's own pointer keeps the object alive for the checks that
    // follow.
    map.removeMapObject(e.get());
    EXPECT_FALSE(SkinRenderList::getInstance().contains(e.get()));
    EXPECT_EQ(map.getTileAt(1, 1)->owner(), nullptr);
    EXPECT_FALSE(e->displayObject());
}

}  // namespace
}  // namespace dvk::iso
