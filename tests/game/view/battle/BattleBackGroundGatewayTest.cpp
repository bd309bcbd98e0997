// The battle background through the real loader against dvk-gateway: a
// movie shown centred, the same key again at once, another key cancelling a
// load in flight, and a missing movie or address signalling without one.
#include <gtest/gtest.h>

#include <chrono>

#include "../../../support/GatewayProcess.h"
#include "game/util/MapConfig.h"
#include "game/view/battle/BattleBackGround.h"
#include "game/view/battle/event/BattleBackGroundEvent.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk {
namespace {

class BattleBackGroundGateway : public ::testing::Test {
protected:
    void SetUp() override {
        // Nothing below can work without a running gateway, so a port of 0 stops the test here.
        ASSERT_GT(gateway.port(), 0);
        // The key takes the place of "$", so "senlin" is fetched from /assets/maps/senlin.anim.
        MapConfig::getInstance().populate({{"maps_url", gateway.url("/assets/maps/$.anim")}});
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        ready = background.listen(BattleBackGroundEvent::BATTLEBACKGROUND_READY,
                                  [this](Event&) { ++readies; });
    }
    void TearDown() override {
        // The listener goes first, so nothing signalled during the clean-up is counted. The
        // service and the addresses are shared by the whole process and are reset so that the next
        // test does not inherit this gateway's port.
        ready.dispose();
        background.dispose();
        TavroLoadService::destroyInstance();
        MapConfig::getInstance().populate({});
    }
    // Runs the loop until `count` ready signals came, or for `seconds`.
    void waitFor(int count, double seconds = 15) {
        // The count is the total since the test began, not the number still to come. Running out
        // of time is not reported here, so callers check readies themselves.
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        Runtime::loop().run(
            [&] { return readies >= count || std::chrono::steady_clock::now() > deadline; });
    }
    // The colour at the top of the shown picture: the key's sky.
    std::uint32_t skyColour() const {
        // Only the top left 20 by 20 of the background is drawn and one pixel of it read. The mask
        // drops the alpha byte, as the colours compared with it have none.
        auto bmp = BitmapData::create(20, 20);
        bmp->draw(background);
        return bmp->getPixel32(10, 10) & 0xffffff;
    }

    // Members are destroyed in reverse order, so the gateway and the transport outlive the
    // background that loads through them, and the scoped use of curl ends before curl itself does.
    GatewayProcess gateway{{"--assets", DVK_ART_DIR}};
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped useCurl{curl};
    BattleBackGround background;
    ListenerHandle ready;
    int readies = 0;
};

constexpr std::uint32_t kForestSky = 0x8cbfe6;  // (0.55, 0.75, 0.90)
constexpr std::uint32_t kDesertSky = 0xe6cc99;  // (0.90, 0.80, 0.60)

// Allows each channel to be off by up to 3, which absorbs rounding in the drawing: 8c against 8f
// passes, 8c against 90 does not.
bool near(std::uint32_t a, std::uint32_t b) {
    for (int shift : {0, 8, 16})
        if (std::abs(int((a >> shift) & 0xff) - int((b >> shift) & 0xff)) > 3) return false;
    return true;
}

TEST_F(BattleBackGroundGateway, AKeyIsShownCentredAndTheSameKeyAgainAtOnce) {
    background.init("senlin");
    EXPECT_EQ(readies, 0) << "the movie is fetched first";
    waitFor(1);
    ASSERT_EQ(readies, 1);
    DisplayObjectPtr movie = background.shown();
    ASSERT_TRUE(movie);
    EXPECT_DOUBLE_EQ(background.container()->x(), (1250 - background.container()->width()) / 2);
    EXPECT_DOUBLE_EQ(background.container()->y(), (650 - background.container()->height()) / 2);
    EXPECT_TRUE(near(skyColour(), kForestSky)) << std::hex << skyColour();

    // Disposing does not remove the listener, which is why the same counter goes on to 2 below.
    background.dispose();
    EXPECT_FALSE(background.shown()) << "disposing empties the picture";
    background.init("senlin");
    // The loop is not run between init and this check, so the signal must have been sent inside
    // the call.
    EXPECT_EQ(readies, 2) << "the held movie is shown again within the call";
    EXPECT_EQ(background.shown(), movie);
}

TEST_F(BattleBackGroundGateway, ItsLibraryLeavesTheProgramsArtOfTheSameNameAlone) {
    // The program's art holds a "senlin" of its own (a region map).
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    ASSERT_TRUE(SymbolRegistry::global().has("senlin"));
    // Measured before the background loads its library, so that a changed global name would show
    // as a different width afterwards.
    const double regionWidth = SymbolRegistry::global().create("senlin")->width();
    background.init("senlin");
    waitFor(1);
    ASSERT_TRUE(background.shown());
    EXPECT_NE(background.shown()->width(), regionWidth) << "two different pictures";
    auto after = SymbolRegistry::global().create("senlin");
    ASSERT_TRUE(after);
    EXPECT_EQ(after->width(), regionWidth) << "the global name still gives the region map";
    // The registry is global, and the art loaded here would otherwise stay for the tests that
    // follow.
    SymbolRegistry::global().clear();
}

TEST_F(BattleBackGroundGateway, AnotherKeyCancelsTheLoadInFlight) {
    background.init("senlin");
    // Called before the loop has run, so the first load cannot have finished.
    background.init("shamo");
    waitFor(1);
    ASSERT_EQ(readies, 1);
    EXPECT_EQ(background.key(), "shamo");
    EXPECT_TRUE(near(skyColour(), kDesertSky)) << std::hex << skyColour();
    // Expected to run out: it leaves the first load a full second in which a stray second signal
    // could show up.
    waitFor(2, 1.0);
    EXPECT_EQ(readies, 1) << "the cancelled load never signals";
}

TEST_F(BattleBackGroundGateway, AMissingMovieOrAddressSignalsWithoutAPicture) {
    background.init("no_such_background");
    // A failed load signals too, so whoever waits for the background is not left waiting.
    waitFor(1);
    EXPECT_EQ(readies, 1);
    EXPECT_FALSE(background.shown());
    MapConfig::getInstance().populate({});
    background.init("senlin");
    // Signalled within init, with no run of the loop.
    EXPECT_EQ(readies, 2) << "an empty address is never fetched";
    EXPECT_FALSE(background.shown());
}

}  // namespace
}  // namespace dvk
