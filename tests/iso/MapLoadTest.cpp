// A layout fetched by id: the address from the map folder of the settings,
// the load ahead of every other, the layout laid out on arrival, and
// LAYOUT_LOAD_ERROR (the map left empty) for a file that fails or is
// refused; and the sample layout the gateway serves from the assets. Also
// the avatar and the block cover a map makes.
#include <gtest/gtest.h>

#include <chrono>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "../support/GatewayProcess.h"
#include "game/util/MapConfig.h"
#include "iso/IsoExpansionCover.h"
#include "iso/IsoHeroCharacter.h"
#include "iso/IsoStage.h"
#include "iso/Map.h"
#include "iso/MapEvents.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/TavroLoadXML.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/net/CurlHttpTransport.h"
#include "runtime/net/FakeHttpTransport.h"

namespace dvk::iso {
namespace {

constexpr const char* kHome = R"(<Map title="QOV" width="24" height="24"><Camera x="3"/></Map>)";

// The map's load events in order.
struct Heard {
    std::vector<std::string> events;
    // Keeps the listener registrations, whose callbacks capture this. Dispose them while the map
    // and this object are both alive.
    ListenerGroup hooks;
    void watch(Map& map) {
        for (const char* t :
             {MapLoadEvent::LOAD_COMPLETE, MapLoadEvent::LAYOUT_LOAD_ERROR, MapLoadEvent::UNLOAD})
            hooks += map.listen(t, [this](Event& e) { events.push_back(e.type()); });
    }
};

// Exposes what a map makes for its subclasses.
struct MakingMap : Map {
    using Map::createAvatar;
    using Map::createIsoExpensonCover;
    using Map::Map;
};

// Runs a map against a fake transport, where a request stays open until the test answers it by its
// index. The order of the members matters because they are destroyed in reverse: the listeners go
// before the map they watch, the map before its stage, and the scoped transport before the fake it
// refers to.
class MapLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The load service is a singleton, so each test hands it a new cache; otherwise a layout
        // fetched by one test could answer the request of another.
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        MapConfig::getInstance().populate({{"maps_url", "/assets/maps/$.anim"}});
        heard.watch(map);
    }
    void TearDown() override {
        // The listeners go first, so nothing is recorded while the service shuts down. The service
        // goes while the fake transport, a member, still exists.
        heard.hooks.dispose();
        TavroLoadService::destroyInstance();
    }

    ScopedVirtualRuntime runtime;
    net::FakeHttpTransport fake;
    net::HttpTransport::Scoped scoped{fake};
    IsoStage stage{1024, 768};
    MakingMap map{&stage};
    Heard heard;
};

// The setting is kept up to its last slash and the file pattern after it is dropped, so
// "/assets/maps/$.anim" and "home" give "/assets/maps/home.xml". A setting that ends in a slash is
// used whole, and an empty one leaves the bare file name.
TEST_F(MapLoadTest, TheAddressIsTheMapFolderOfTheSettingsWithTheIdAndXml) {
    struct Case {
        const char* setting;
        const char* id;
        const char* url;
    } cases[] = {
        {"/assets/maps/$.anim", "home", "/assets/maps/home.xml"},
        {"http://h/maps/", "isle_2", "http://h/maps/isle_2.xml"},
        {"", "home", "home.xml"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        MapConfig::getInstance().populate({{"maps_url", c.setting}});
        EXPECT_EQ(Map::layoutUrl(c.id), c.url);
    }
}

TEST_F(MapLoadTest, ALayoutFetchedAheadOfTheQueueIsLaidOutWhenItArrives) {
    // Gives load() something to clear: these 16 tiles must be gone before any reply comes. The
    // events of this layout are dropped so that only those of the load are compared.
    ASSERT_TRUE(map.initializeLayout(R"(<Map width="4" height="4"/>)"));
    heard.events.clear();
    map.load("home");
    EXPECT_EQ(map.id(), "home");
    EXPECT_EQ(map.size(), 0) << "the map is cleared at once";
    EXPECT_EQ(heard.events, std::vector<std::string>{MapLoadEvent::UNLOAD});
    ASSERT_EQ(fake.count(), 1u);
    EXPECT_EQ(fake.url(0), "/assets/maps/home.xml");
    EXPECT_TRUE(map.loadingLayout());

    // The reply is handled before this call returns, so the results can be checked without running
    // the loop.
    fake.reply(0, net::toBytes(kHome));
    EXPECT_FALSE(map.loadingLayout());
    EXPECT_EQ(map.size(), 576);
    EXPECT_EQ(map.gridWidth(), 24);
    EXPECT_EQ(map.cameraX(), 3);
    EXPECT_TRUE(Map::wasLastLayoutLoadOk());
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{MapLoadEvent::UNLOAD, MapLoadEvent::LOAD_COMPLETE}));
}

TEST_F(MapLoadTest, TheLayoutGoesAheadOfFilesQueuedBeforeIt) {
    // Every transfer slot busy, one file waiting at the normal priority.
    for (int i = 0; i < 10; ++i)
        TavroLoadService::getInstance().load(
            std::make_shared<TavroLoadXML>("http://h/busy" + std::to_string(i) + ".xml"));
    TavroLoadService::getInstance().load(std::make_shared<TavroLoadXML>("http://h/waiting.xml"));
    // The ten busy requests hold the slots, so the count stays at 10 until one is answered. The
    // freed slot then goes to the layout as request 10, though waiting.xml was queued earlier.
    map.load("home");
    ASSERT_EQ(fake.count(), 10u) << "both wait for a slot";
    fake.reply(0, net::toBytes("<a/>"));
    ASSERT_EQ(fake.count(), 11u);
    EXPECT_EQ(fake.url(10), "/assets/maps/home.xml");
}

TEST_F(MapLoadTest, AFileThatFailsOrIsRefusedEndsInALayoutErrorAndAnEmptyMap) {
    struct Case {
        const char* what;
        int status;
        const char* body;
    } cases[] = {
        {"not found", 404, "no such file"},
        {"not XML", 200, "<Map width=\"24\""},
        {"too large", 200, R"(<Map width="5000" height="24"/>)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The map and the fake are shared by the cases, so the events of the case before must be
        // dropped here.
        heard.events.clear();
        log::Capture lines;
        map.load("broken");
        // A file that does not come is asked for again a few times.
        for (int tries = 0; tries < 8 && map.loadingLayout(); ++tries) {
            // Requests of earlier tries and cases stay in the count, so the current one is the
            // newest. The limit of 8 tries keeps the loop finite if the map never gives up.
            ASSERT_TRUE(fake.running(fake.count() - 1));
            EXPECT_EQ(fake.url(fake.count() - 1), "/assets/maps/broken.xml");
            fake.reply(fake.count() - 1, net::toBytes(c.body), c.status);
        }
        // Retries are not visible to listeners: however many requests a case took, one UNLOAD and
        // one error are heard.
        EXPECT_EQ(heard.events, (std::vector<std::string>{MapLoadEvent::UNLOAD,
                                                          MapLoadEvent::LAYOUT_LOAD_ERROR}));
        EXPECT_EQ(map.size(), 0);
        EXPECT_FALSE(map.loadingLayout());
        EXPECT_TRUE(lines.contains("broken")) << "a clear error naming the file";
    }
}

TEST_F(MapLoadTest, ALaterLoadReplacesOneOnItsWay) {
    map.load("first");
    map.load("second");
    // Two slots are free, so both requests have started and the first can still be answered after
    // it was replaced.
    ASSERT_EQ(fake.count(), 2u);
    EXPECT_EQ(fake.url(1), "/assets/maps/second.xml");
    heard.events.clear();
    // A valid layout on purpose: if the dropped load were still heard, 9 tiles and a LOAD_COMPLETE
    // would show up.
    fake.reply(0, net::toBytes(R"(<Map width="3" height="3"/>)"));
    EXPECT_TRUE(heard.events.empty()) << "the dropped load lays nothing out";
    EXPECT_EQ(map.size(), 0);
    fake.reply(1, net::toBytes(kHome));
    EXPECT_EQ(map.size(), 576);
    EXPECT_EQ(map.id(), "second");
}

TEST_F(MapLoadTest, TheMapMakesAHeroAvatarAndABlockCoverWithTheDefaultSkin) {
    MapConfig::getInstance().populate({{"avatar_assets_url", "/assets/avatar/$.anim"}});
    auto avatar = map.createAvatar();
    ASSERT_TRUE(avatar);
    EXPECT_TRUE(dynamic_cast<IsoHeroCharacter*>(avatar.get()));
    // The first avatar is still held, so a different pointer means a second object and not reused
    // memory.
    EXPECT_NE(map.createAvatar(), avatar) << "a new one each time";
    auto cover = map.createIsoExpensonCover();
    ASSERT_TRUE(cover);
    ASSERT_TRUE(cover->coverBitmap) << "the numbered ExpansionCover clip";
    EXPECT_EQ(cover->coverBitmap->currentFrame(), 1);
    EXPECT_EQ(cover->sprites().size(), 1u);
    EXPECT_NE(map.createIsoExpensonCover(), cover);
    avatar->dispose();
}

// The gateway serves the sample layouts of the assets folder.
TEST(MapLoadFromGateway, TheSampleHomeLayoutIsServedAndLaidOut) {
    // Goes through a separate gateway process, curl and the runtime's own loop instead of the
    // fake. The gateway is declared first, so it outlives the transport that talks to it.
    GatewayProcess gateway({"--assets", std::string(DVK_SOURCE_DIR) + "/assets"});
    ASSERT_GT(gateway.port(), 0) << "dvk-gateway did not start";
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped transport{curl};
    TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                               std::make_shared<TavroBandwidthProfiler>());
    // The layout address starts with a slash and names no host, so the gateway's address has to be
    // set as the asset host. The setting is static and outlives this test, which is why it is
    // emptied again at the end.
    TavroLoadItem::setAssetHost(gateway.url(""));
    MapConfig::getInstance().populate({{"maps_url", "/assets/maps/$.anim"}});
    IsoStage stage{1024, 768};
    Map map{&stage};
    Heard heard;
    heard.watch(map);
    // Runs the loop until the load has ended or 15 seconds have passed. A timeout just returns, so
    // the checks that follow fail instead of the test hanging. Each call starts a new deadline.
    auto waitForLayout = [&] {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        Runtime::loop().run(
            [&] { return !map.loadingLayout() || std::chrono::steady_clock::now() > deadline; });
    };

    map.load("home");
    waitForLayout();
    EXPECT_EQ(map.gridWidth(), 24);
    EXPECT_EQ(map.gridLength(), 24);
    EXPECT_EQ(map.size(), 576);
    ASSERT_TRUE(map.layout());
    EXPECT_EQ(map.layout()->title, "QOV");

    // Only the second load is compared. Its UNLOAD clears the 576 home tiles, and the failed fetch
    // must not bring them back.
    heard.events.clear();
    map.load("nowhere");
    waitForLayout();
    EXPECT_EQ(heard.events,
              (std::vector<std::string>{MapLoadEvent::UNLOAD, MapLoadEvent::LAYOUT_LOAD_ERROR}));
    EXPECT_EQ(map.size(), 0);
    // The hooks must go before the map, a local, is destroyed.
    heard.hooks.dispose();
    TavroLoadService::destroyInstance();
    TavroLoadItem::setAssetHost("");
}

}  // namespace
}  // namespace dvk::iso
