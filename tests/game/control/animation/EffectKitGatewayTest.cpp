// The effect kit with our sample documents, fetched through the real loader
// over HTTP from dvk-gateway, its sound decoded and played by SDL2_mixer (on
// the dummy driver): both kinds load, a clip plays its 12 frames with its
// sound, a sprite-sheet copy draws the sheet's regions.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "../../../support/GatewayProcess.h"
#include "../../MemoryStore.h"
#include "game/control/animation/AnimationController.h"
#include "game/control/animation/TextureAtlasController.h"
#include "game/services/GameServices.h"
#include "game/util/MapConfig.h"
#include "game/view/animation/AnimationEvent.h"
#include "game/view/animation/MovieclipAnimation.h"
#include "game/view/animation/SpriteSheetAnimation.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/audio/SdlAudioMixer.h"
#include "runtime/display/Stage.h"
#include "runtime/net/CurlHttpTransport.h"
#include "sound/TavroSoundManager.h"

namespace dvk {
namespace {

// Reads the whole file through its stream buffer. A file that cannot be opened raises no error
// here: the result is simply an empty string.
std::string readSample(const std::string& name) {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/animation/" + name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The kit, the atlas controller, the map config and the load service are singletons that outlive a
// test, so SetUp fills them again for each one. The settings and the atlas are read from the
// source tree, while pictures, movies and sounds come over HTTP. Members are built in the order
// they stand and destroyed in reverse, so whatever is built from another member must stay below
// it.
class EffectKitGateway : public ::testing::Test {
protected:
    void SetUp() override {
        // The addresses below are built from the running gateway. A failed assertion here skips
        // the test body, but TearDown still runs.
        ASSERT_GT(gateway.port(), 0);
        stage->addChild(layer);
        MapConfig::getInstance().populate(
            {{"assets_url", gateway.url("/assets/")},
             {"animations_assets_url", gateway.url("/assets/anim/")},
             {"sound_assets_url", gateway.url("/assets/sound/$.wav")}});
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        sound = std::make_unique<TavroSoundManager>(mixer, &store, TavroLoadService::getInstance(),
                                                    [](const std::string&) { return nullptr; });
        sound->initialize({});
        // The kit gets a bare pointer, while the fixture keeps ownership of the sound manager.
        kit().attach(layer, sound.get());
        ASSERT_TRUE(kit().initFromSettings(readSample("animation_settings.xml"), "settings"));
        ASSERT_TRUE(TextureAtlasController::getInstance().initTextureAtlas(
            readSample("texture_atlas.xml"), "atlas"));
    }
    void TearDown() override {
        // The order follows who uses whom: the kit was given the sound manager's pointer, and the
        // sound manager was built on the load service, so each user goes before what it uses.
        kit().stop();
        sound.reset();
        TavroLoadService::destroyInstance();
    }
    static AnimationController& kit() { return AnimationController::getInstance(); }
    // Runs the shared loop until the condition holds or the time is up, 15 s or 15000 ms by
    // default. The condition is asked once more at the end, so a timeout returns false, and it
    // must be harmless to call repeatedly.
    bool waitFor(const std::function<bool()>& done, double seconds = 15) {
        auto deadline = std::chrono::steady_clock::now() +
                        std::chrono::milliseconds(static_cast<int>(seconds * 1000));
        Runtime::loop().run([&] { return done() || std::chrono::steady_clock::now() > deadline; });
        return done();
    }

    GatewayProcess gateway{{"--assets", DVK_ART_DIR}};
    net::CurlHttpTransport curl{Runtime::loop()};
    net::HttpTransport::Scoped useCurl{curl};
    test::MemoryStore store;
    audio::SdlAudioMixer mixer{Runtime::loop(), {true, 4, 1}};
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600);
    std::shared_ptr<DisplayContainer> layer = std::make_shared<DisplayContainer>();
    GameServices services;
    std::unique_ptr<TavroSoundManager> sound;
};

TEST_F(EffectKitGateway, TheSampleEffectsLoadAndPlay) {
    std::vector<std::string> failed;
    // Listening starts before the loads are requested, so an early failure is counted too.
    ListenerHandle failures = kit().listen(AnimationController::ANIMATION_LOAD_FAILED,
                                           [&](Event& e) { failed.push_back(e.type()); });
    kit().loadAnimation("103");
    kit().loadAnimation("101");
    // Both are awaited in one condition because either load may finish first.
    ASSERT_TRUE(waitFor([] { return kit().inAnimation("103") && kit().inAnimation("101"); }))
        << "loading: " << kit().loadingAnimations().size();
    EXPECT_TRUE(failed.empty());
    // The sound has a wait of its own: both animations being in the kit does not yet mean that it
    // can be played.
    EXPECT_TRUE(waitFor([&] { return sound->isPlayable("fire_hit"); })) << "the sound is filed";

    // the thunder clip: 12 frames of 100 x 80, labels on 5 and 9, its sound at the start
    auto clip = std::dynamic_pointer_cast<MovieclipAnimation>(kit().getAnimation("103"));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->bitmapDataArray()->size(), 12u);
    EXPECT_EQ(*clip->specialLabels(),
              (std::map<int, std::string>{{5, "attacked"}, {9, "afterglow"}}));
    EXPECT_EQ(clip->frameRect(), (Rect{0, 0, 100, 80}));
    std::vector<std::string> heard;
    ListenerGroup hooks;
    for (const char* t : {AnimationEvent::START, AnimationEvent::FRAME_EVENT, AnimationEvent::END})
        hooks += clip->listen(t, [&](Event& e) {
            auto* a = e.as<AnimationEvent>();
            // A label is added after a space when there is one, so frame 5 gives
            // "AnimationEvent.FRAME_EVENT attacked" and the start gives the bare type.
            heard.push_back(e.type() + (a && !a->frameLabel.empty() ? " " + a->frameLabel : ""));
        });
    kit().playAnimation(clip, {400, 300});
    // One tick per frame: 12 ticks carry the 12-frame clip through to END. Only the two labelled
    // frames raise a frame event on the way.
    for (int i = 0; i < 12; ++i) stage->tick();
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "AnimationEvent.START", "AnimationEvent.FRAME_EVENT attacked",
                         "AnimationEvent.FRAME_EVENT afterglow", "AnimationEvent.END"}));

    // the fire sheet: region 1 on arrival, then 2 and 3
    auto fire = std::dynamic_pointer_cast<SpriteSheetAnimation>(kit().getAnimation("101"));
    ASSERT_TRUE(fire && fire->ready());
    EXPECT_EQ(fire->component()->assectUrl(), gateway.url("/assets/skill/fire.png"));
    EXPECT_EQ(fire->component()->rect(), (Rect{0, 0, 32, 40}));
    kit().playAnimation(fire, {200, 300});
    stage->tick();
    EXPECT_EQ(fire->component()->rect(), (Rect{32, 0, 32, 40}));
    stage->tick();
    EXPECT_EQ(fire->component()->rect(), (Rect{64, 0, 20, 30}));
    // the frame offsets: the third region's flame sits inside its 32 x 40 frame
    const BitmapData& canvas = *fire->component()->canvas()->bitmapData();
    // The shift by 24 leaves the alpha byte. The region is 20 x 30 in a 32 x 40 frame, so the
    // corner at (1, 1) stays transparent while (14, 25) is painted.
    EXPECT_EQ(canvas.getPixel32(1, 1) >> 24, 0u);
    EXPECT_GT(canvas.getPixel32(14, 25) >> 24, 0u);
    // The tick after the third region ends the sheet, and with the clip already over nothing is
    // left rendering.
    stage->tick();
    EXPECT_TRUE(kit().renderingAnimations().empty());
}

// Loads an animation whose movie does not exist. Such a load raises two notices, COMPLETE and then
// FAILED, so COMPLETE alone does not mean that the animation can be used.
TEST_F(EffectKitGateway, AMissingMovieFailsTheLoad) {
    ASSERT_TRUE(kit().initFromSettings(
        R"(<R><Group><Animation id="900" type="movieclip" base_cache_key="no_such_movie"/></Group></R>)",
        "inline"));
    std::vector<std::string> notices;
    ListenerGroup hooks;
    for (const char* t :
         {AnimationController::ANIMATION_LOAD_COMPLETE, AnimationController::ANIMATION_LOAD_FAILED})
        hooks += kit().listen(t, [&](Event& e) { notices.push_back(e.type()); });
    kit().loadAnimation("900");
    // Waiting for the first notice only would stop at COMPLETE and miss the failure behind it.
    ASSERT_TRUE(waitFor([&] { return notices.size() == 2; }));
    EXPECT_EQ(notices, (std::vector<std::string>{AnimationController::ANIMATION_LOAD_COMPLETE,
                                                 AnimationController::ANIMATION_LOAD_FAILED}));
}

}  // namespace
}  // namespace dvk
