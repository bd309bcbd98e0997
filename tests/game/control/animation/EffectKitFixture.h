/*
 * Drives the effect controller through its whole path without a network: SetUp wires
 * configuration, loader, sound and layer together, and a test then reads the sample settings and
 * starts a load. The load leaves a request on the fake transport, where it waits until the test
 * answers it with serve or fail. Only after that is a template stored, copies can be played, and
 * stage ticks advance them. The controller, the atlas index, the configuration and the load
 * service are singletons, so SetUp must run before they are used and TearDown must detach what
 * refers to the fixture. Notices are collected as text in the order they arrive.
 */
#pragma once
// The effect kit over the real loader on a scripted transport and a virtual
// clock: a stage with an animation layer, a sound manager over a recording
// mixer, fresh singletons per test, and builders of the files the kit
// fetches (a clip library, a sheet picture, a sound).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../../../sound/RecordingMixer.h"
#include "../../MemoryStore.h"
#include "game/control/animation/AnimationController.h"
#include "game/control/animation/TextureAtlasController.h"
#include "game/control/event/AnimationControllerEvent.h"
#include "game/services/GameServices.h"
#include "game/util/MapConfig.h"
#include "game/view/animation/AbstractAnimation.h"
#include "game/view/animation/AnimationEvent.h"
#include "net/loader/TavroLoadService.h"
#include "net/loader/bandwidth/TavroBandwidthProfiler.h"
#include "net/loader/cache/TavroCacheManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Stage.h"
#include "runtime/net/FakeHttpTransport.h"
#include "sound/TavroSoundManager.h"

namespace dvk::test {

// The trailing slash is needed: url() and the configured addresses append paths to it directly.
inline const char* const kHost = "http://fx.test/";

// The colour of frame f of a test clip.
inline std::uint32_t frameColour(int f) {
    // Red rises and blue falls by 20 a frame: frame 1 gives red 20 and blue 235, frame 12 red 240
    // and blue 15. Twelve is the highest usable frame, since at 13 the red value would be 260 and
    // blue negative, and both would spill out of their bytes.
    return 0xff000000u | static_cast<std::uint32_t>(f * 20) << 16 | 0x40u << 8 |
           static_cast<std::uint32_t>(255 - f * 20);
}

// A library whose clip `key` has `frames` frames of a w x h rectangle, each
// in its own colour, with the labels on their frames.
inline std::string clipLibrary(const std::string& key, int frames,
                               const std::map<int, std::string>& labels, int w = 100, int h = 80) {
    nlohmann::json clip;
    clip["kind"] = "clip";
    clip["play"] = false;
    clip["frames"] = nlohmann::json::array();
    // Frames count from 1, as do the label keys; a label beyond the last frame is ignored. With
    // frames at 0 the loop leaves an empty array, which is how a test gets a clip without frames.
    for (int f = 1; f <= frames; ++f) {
        nlohmann::json frame;
        if (auto it = labels.find(f); it != labels.end()) frame["label"] = it->second;
        nlohmann::json shape = {{"type", "rect"}, {"x", 0},
                                {"y", 0},         {"width", w},
                                {"height", h},    {"fill", frameColour(f) & 0xffffff}};
        // array() keeps the outer braces a list; the inner pairs, each starting with a string,
        // become one object. Every frame so has a single child.
        frame["children"] = nlohmann::json::array({{{"name", "body"}, {"shape", shape}}});
        clip["frames"].push_back(frame);
    }
    nlohmann::json doc;
    doc["pages"] = nlohmann::json::array();
    // The key must equal the base_cache_key of the options, or the load fails for want of a clip.
    doc["symbols"][key] = clip;
    return doc.dump();
}

inline net::Bytes pngBytes(const BitmapData& picture) {
    // savePng writes to a path, so the bytes take a detour through a temporary file. The picture's
    // address in the name keeps pictures that exist at the same time apart.
    auto path = std::filesystem::temp_directory_path() /
                ("dvk-fx-" + std::to_string(reinterpret_cast<std::uintptr_t>(&picture)) + ".png");
    picture.savePng(path.string());
    std::ifstream in(path, std::ios::binary);
    // The extra parentheses around the first iterator stop the line from being parsed as a
    // function declaration.
    net::Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Colours of the test sheet's columns.
constexpr std::uint32_t kRed = 0xffe03020, kGreen = 0xff30c040, kBlue = 0xff3050e0,
                        kYellow = 0xffe0d030;

// A 96 x 40 sheet: red at x 0-32, green 32-40, blue 40-60, yellow 60-96.
inline BitmapDataPtr testSheet() {
    // Yellow fills the whole sheet first and the other columns are painted over it, so x 60 to 96
    // stays yellow without a call of its own.
    auto b = BitmapData::create(96, 40, kYellow);
    b->fillRect({0, 0, 32, 40}, kRed);
    b->fillRect({32, 0, 8, 40}, kGreen);
    b->fillRect({40, 0, 20, 40}, kBlue);
    return b;
}

// The fire_hit regions can be told apart by colour on testSheet: the first is all red, the second
// spans x 32 to 64 and so shows green, blue and 4 columns of yellow, the third is all blue. The
// third is also smaller, 20 x 30, than its 32 x 40 frame.
inline const char* const kAtlas = R"(<Atlases>
  <TextureAtlas imagePath="fire.png">
    <SubTexture name="fire_hit" x="0" y="0" width="32" height="40"/>
    <SubTexture name="fire_hit" x="32" y="0" width="32" height="40"/>
    <SubTexture name="fire_hit" x="40" y="0" width="20" height="30" frameX="-4" frameY="-6" frameWidth="32" frameHeight="40"/>
    <SubTexture name="offset_only" x="40" y="0" width="20" height="30" frameX="-4" frameY="-6" frameWidth="32" frameHeight="40"/>
  </TextureAtlas>
  <TextureAtlas imagePath="ice.png">
    <SubTexture name="ice" x="0" y="0" width="16" height="16"/>
  </TextureAtlas>
</Atlases>)";

// The ids cover separate cases: 101 needs a sheet and a sound, 102 a clip alone, and 103 the same
// clip with a sound. 105 points to a key without regions. 102, 103 and 106 share one library, so
// serveThunder can answer any of them.
inline const char* const kSettings = R"(<AnimationSettings>
  <Group>
    <Animation id="101" name="p9401_Attack_Effect_NE" type="spritesheet" base_cache_key="fire_hit"
               sound="fire_hit" offset_x="0" offset_y="-20" usefor="1" loop="1" unlock_level="0"
               numFrames="3" frameWidth="32" frameHeight="40" fps="30"/>
    <Animation id="102" name="thunder" type="movieclip" base_cache_key="skill_thunder" sound="" usefor="0"/>
    <Animation id="103" name="thunder_loud" type="movieclip" base_cache_key="skill_thunder" sound="fire_hit" usefor="1"/>
    <Animation id="104" name="offset_only" type="spritesheet" base_cache_key="offset_only"/>
    <Animation id="105" name="no_frames" type="spritesheet" base_cache_key="nowhere"/>
    <Animation id="106" name="placed" type="movieclip" base_cache_key="skill_thunder" offset_x="10" offset_y="-20"/>
    <Animation id="107" name="ice" type="spritesheet" base_cache_key="ice"/>
  </Group>
</AnimationSettings>)";

// Member order matters, as members are destroyed in reverse: the runtime is built first and goes
// last, the transport outlives the scope that installs it, and the mixer and store outlive the
// sound manager that was given them.
struct EffectKitTest : ::testing::Test {
    ScopedVirtualRuntime runtime;
    net::FakeHttpTransport fake;
    net::HttpTransport::Scoped scoped{fake};
    MemoryStore store;
    RecordingMixer mixer;
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(800, 600);
    std::shared_ptr<DisplayContainer> layer = std::make_shared<DisplayContainer>();
    GameServices services;
    std::unique_ptr<TavroSoundManager> sound;
    std::vector<std::string> notices;
    ListenerGroup hooks;

    void SetUp() override {
        stage->addChild(layer);
        // The $ stands where the sound's name goes, so fire_hit is requested as
        // sound/fire_hit.wav, the path serveSound answers.
        MapConfig::getInstance().populate(
            {{"assets_url", std::string(kHost)},
             {"animations_assets_url", std::string(kHost) + "anim/"},
             {"sound_assets_url", std::string(kHost) + "sound/$.wav"}});
        // A new cache manager for each test keeps files fetched by an earlier test from answering
        // a load, which would upset the request counts.
        TavroLoadService::getInstance().initialize(std::make_shared<TavroCacheManager>(),
                                                   std::make_shared<TavroBandwidthProfiler>());
        // The callback returns null for every name, so sound data has to come through the
        // transport.
        sound = std::make_unique<TavroSoundManager>(mixer, &store, TavroLoadService::getInstance(),
                                                    [](const std::string&) { return nullptr; });
        // The controller gets a plain pointer, so the sound manager must exist by now and must
        // live until the controller has stopped.
        controller().attach(layer, sound.get());
        for (const char* type : {AnimationController::ANIMATION_LOAD_COMPLETE,
                                 AnimationController::ANIMATION_LOAD_FAILED})
            hooks += controller().listen(type, [this](Event& e) {
                auto* n = e.as<AnimationControllerEvent>();
                notices.push_back(
                    std::string(e.type() == AnimationController::ANIMATION_LOAD_COMPLETE
                                    ? "COMPLETE "
                                    : "FAILED ") +
                    (n ? n->animationid : "?"));
            });
    }
    // The listeners capture this fixture, so they go first; stop then clears the running effects
    // while layer and sound manager still exist.
    void TearDown() override {
        hooks.dispose();
        controller().stop();
    }

    static AnimationController& controller() { return AnimationController::getInstance(); }
    static TextureAtlasController& atlases() { return TextureAtlasController::getInstance(); }
    // A failed ASSERT leaves only this helper, not the calling test. The same holds for
    // loadThunder and loadFire.
    void readSamples() {
        ASSERT_TRUE(controller().initFromSettings(kSettings, "settings"));
        ASSERT_TRUE(atlases().initTextureAtlas(kAtlas, "atlas"));
    }

    static std::string url(const std::string& path) { return kHost + path; }
    bool requested(const std::string& path) const { return fake.find(url(path)) >= 0; }
    // Counts finished requests too, so a test that loads repeatedly must compare with an earlier
    // count.
    int requests(const std::string& path) const {
        int n = 0;
        for (std::size_t i = 0; i < fake.count(); ++i) n += fake.url(i) == url(path);
        return n;
    }
    // Answers the last request of the path; false when there is none running.
    bool serve(const std::string& path, const net::Bytes& bytes) {
        long i = fake.find(url(path));
        // A negative index means that the path was never requested and must be ruled out before
        // the cast to an unsigned type. The running check keeps a finished request from being
        // answered twice.
        if (i < 0 || !fake.running(static_cast<std::size_t>(i))) return false;
        fake.reply(static_cast<std::size_t>(i), bytes);
        return true;
    }
    bool serve(const std::string& path, const std::string& text) {
        return serve(path, net::toBytes(text));
    }
    bool fail(const std::string& path, bool security = false) {
        long i = fake.find(url(path));
        if (i < 0 || !fake.running(static_cast<std::size_t>(i))) return false;
        if (security)
            fake.failSecurity(static_cast<std::size_t>(i), "refused");
        else
            fake.fail(static_cast<std::size_t>(i), "gone");
        return true;
    }
    // Tests rely on these defaults: a copy ends on its 12th pass, and fewer than 5 passes reach no
    // label.
    bool serveThunder(int frames = 12,
                      std::map<int, std::string> labels = {{5, "hit"}, {9, "after"}}) {
        return serve("anim/skill_thunder.anim", clipLibrary("skill_thunder", frames, labels));
    }
    bool serveSound() { return serve("sound/fire_hit.wav", wavBytes("fire_hit")); }
    // Sheets are requested below skill/ under the imagePath of their atlas.
    bool serveSheet() { return serve("skill/fire.png", pngBytes(*testSheet())); }

    // Loads an id and answers what it fetches; the template is then stored.
    void loadThunder(const std::string& id = "102") {
        controller().loadAnimation(id, false);
        ASSERT_TRUE(serveThunder());
        // Only options that name a sound cause a sound request: 102 has an empty one, 103 names
        // fire_hit. The reply's result is not checked; the assertion on inAnimation below decides.
        if (controller().options(id) && !controller().options(id)->sound.empty()) serveSound();
        ASSERT_TRUE(controller().inAnimation(id));
    }
    void loadFire() {
        controller().loadAnimation("101", false);
        ASSERT_TRUE(serveSheet());
        serveSound();
        ASSERT_TRUE(controller().inAnimation("101"));
    }

    // The events of an animation, as "END", "START", "FRAME_EVENT hit".
    struct Heard {
        std::vector<std::string> events;
        ListenerGroup hooks;
    };
    // The listeners hold a plain pointer to the record, because a shared one would let the record
    // keep itself alive through its own hooks. The caller must therefore keep the result for as
    // long as the animation may send events.
    std::shared_ptr<Heard> hear(IAnimation& a) {
        auto h = std::make_shared<Heard>();
        for (const char* t :
             {AnimationEvent::START, AnimationEvent::FRAME_EVENT, AnimationEvent::END}) {
            h->hooks += a.listen(t, [h = h.get()](Event& e) {
                auto* ae = e.as<AnimationEvent>();
                // Cuts the common prefix, so "AnimationEvent.END" is recorded as "END"; a label
                // follows after a space when there is one.
                std::string s = e.type().substr(std::string("AnimationEvent.").size());
                if (ae && !ae->frameLabel.empty()) s += " " + ae->frameLabel;
                h->events.push_back(s);
            });
        }
        return h;
    }
    // Each tick is one pass of the controller, so n passes move a playing copy on by n frames
    // until it ends.
    void frames(int n) {
        for (int i = 0; i < n; ++i) stage->tick();
    }
    // Looks at the direct parent only. Null gives false, so the canvas of a disposed effect can be
    // passed in.
    bool inLayer(const DisplayObject* o) const { return o && o->parent() == layer.get(); }
};

}  // namespace dvk::test
