// The effects as a player sees them, drawn with the generated art: the fire
// sheet's offset region inside its frame, a frame of the thunder clip, and
// three effects playing in the game root's animation layer over a battle
// background and its fighters.
#include <fstream>
#include <iterator>

#include "../../control/animation/EffectKitFixture.h"
#include "../battle/BattleSceneFake.h"
#include "Screenshot.h"
#include "game/GameRootView.h"
#include "game/model/battle/BattleObject.h"
#include "game/model/battle/BattleWorldOption.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerPet.h"
#include "game/view/animation/SpriteSheetAnimation.h"
#include "game/view/battle/BattleBackGround.h"
#include "game/view/battle/BattleCharacter.h"
#include "runtime/display/Shape.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::test {
namespace {

// Read in binary so that no byte is translated on the way in. A path that cannot be opened gives
// an empty buffer and no error here.
net::Bytes artFile(const std::string& path) {
    std::ifstream in(std::string(DVK_ART_DIR) + "/" + path, std::ios::binary);
    return net::Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// These come from the source tree's own assets, not from the generated art that artFile reads.
std::string sample(const std::string& name) {
    std::ifstream in(std::string(DVK_SOURCE_DIR) + "/assets/animation/" + name);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

struct EffectScreenshot : EffectKitTest {
    void SetUp() override {
        EffectKitTest::SetUp();
        // The "$" is the place of the asset's key: init("senlin") below asks for maps/senlin.anim,
        // and the clip with a sound asks for sound/fire_hit.wav. The host is the fixture's, so the
        // requests are answered by serve and not by a network.
        MapConfig::getInstance().populate({{"assets_url", std::string(kHost)},
                                           {"animations_assets_url", std::string(kHost) + "anim/"},
                                           {"sound_assets_url", std::string(kHost) + "sound/$.wav"},
                                           {"maps_url", std::string(kHost) + "maps/$.anim"}});
        ASSERT_TRUE(controller().initFromSettings(sample("animation_settings.xml"), "settings"));
        ASSERT_TRUE(atlases().initTextureAtlas(sample("texture_atlas.xml"), "atlas"));
    }
    // Loads the sample ids from the generated art.
    void loadSamples(std::initializer_list<const char*> ids) {
        // The results of serve are left unchecked because an id needs only some of the three
        // files: 102 plays the thunder movie without a sound, 103 needs the sound as well. What
        // counts is inAnimation, which holds once the id has all it waits for. A failed assertion
        // leaves only this helper, not the test that called it.
        for (const char* id : ids) {
            controller().loadAnimation(id);
            serve("anim/skill_thunder.anim", artFile("anim/skill_thunder.anim"));
            serve("skill/fire.png", artFile("skill/fire.png"));
            serve("sound/fire_hit.wav", artFile("sound/fire_hit.wav"));
            ASSERT_TRUE(controller().inAnimation(id)) << id;
        }
    }
    // The scale is set on the inner box and an unscaled container is returned, so the enlargement
    // belongs to the content and does not hang on how the root's own transform is treated. The
    // callers' picture sizes follow from it: 32 by 40 at scale 4 is 128 by 160, and 100 by 80 at
    // scale 2 is 200 by 160.
    static std::shared_ptr<DisplayContainer> framed(const DisplayObjectPtr& picture, double w,
                                                    double h, double scale) {
        auto box = std::make_shared<DisplayContainer>();
        auto back = std::make_shared<Shape>();
        back->graphics().beginFill(0x404850);
        back->graphics().drawRect(0, 0, w, h);
        box->addChild(back);
        // A played canvas still stands where playAnimation put it in the layer, so it is brought
        // back to the corner of the backing.
        picture->setX(0);
        picture->setY(0);
        box->addChild(picture);
        box->setScaleX(scale);
        box->setScaleY(scale);
        auto outer = std::make_shared<DisplayContainer>();
        outer->addChild(box);
        return outer;
    }
};

TEST_F(EffectScreenshot, ASpriteSheetFrameWithItsOffsets) {
    loadSamples({"101"});
    auto fire = std::dynamic_pointer_cast<SpriteSheetAnimation>(controller().getAnimation("101"));
    ASSERT_TRUE(fire);
    // Choosing a frame and drawing it are separate steps here; no clock runs in this test, so
    // render is called by hand.
    fire->component()->setCurrentFrame(2);
    fire->component()->render();
    // The region is 20 by 30 while the backing is 32 by 40, so the margins in the picture show
    // where the offsets place it.
    ASSERT_EQ(fire->component()->rect(), (Rect{64, 0, 20, 30}));
    auto shown = framed(fire->component(), 32, 40, 4);
    EXPECT_TRUE(testing::matchesScreenshot(*shown, "animation/sprite_sheet_frame_offsets",
                                           {128, 160, 0xff000000}));
}

TEST_F(EffectScreenshot, AClipFrame) {
    loadSamples({"102"});
    AnimationPtr thunder = controller().getAnimation("102");
    controller().playAnimation(thunder, {400, 300});
    // The first step draws frame 1, so five steps leave frame 5 on the canvas.
    frames(5);  // the strike, labelled "attacked"
    auto shown = framed(thunder->canvas(), 100, 80, 2);
    EXPECT_TRUE(
        testing::matchesScreenshot(*shown, "animation/clip_frame_5", {200, 160, 0xff000000}));
}

TEST_F(EffectScreenshot, ThreeEffectsInTheAnimationLayerOverABattle) {
    auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                   "/assets/database.local.xml");
    ASSERT_TRUE(r.ok) << r.error;
    // The fighters below are built without a clip factory of their own, so the libraries of their
    // three kinds are loaded first. The fourth fighter reuses 910103 on the other side.
    for (const char* lib : {"/ui.json", "/icons.json", "/anim/pet/p910103.anim",
                            "/anim/pet/p950102.anim", "/anim/pet/p930102.anim"})
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + lib);

    auto battleStage = std::make_shared<Stage>(1250, 650);
    auto root = std::make_shared<GameRootView>();
    root->buildLayers(1250, 650);
    root->areaLoadingScreen->setVisible(false);
    battleStage->addChild(root);
    // From here on effects are added to the root's own layer in place of the fixture's, which is
    // what the child count further down relies on.
    controller().attach(root->animationContainer, sound.get());

    auto background = std::make_shared<BattleBackGround>();
    root->battleContainer->addChild(background);
    // This only starts the fetch. The movie and then its picture are handed over by the two
    // serves, and shown() is checked after both.
    background->init("senlin");
    ASSERT_TRUE(serve("maps/senlin.anim", artFile("maps/senlin.anim")));
    ASSERT_TRUE(serve("maps/senlin_0.png", artFile("maps/senlin_0.png")));
    ASSERT_TRUE(background->shown());

    FakeBattleScene scene;
    // Added after the background and before the fighters' container, so the grid is drawn between
    // them.
    root->battleContainer->addChild(scene.grid);
    root->battleContainer->addChild(scene.main);
    std::vector<std::shared_ptr<BattleCharacter>> fighters;
    const std::pair<const char*, const char*> line[] = {{"910103", BattleObject::PLAYER},
                                                        {"950102", BattleObject::PLAYER},
                                                        {"930102", BattleObject::ENEMY},
                                                        {"910103", BattleObject::ENEMY}};
    int cell = 0;
    for (auto [kind, side] : line) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        auto model = std::make_shared<BattleObject>(pet, side, 1, BattleWorldOption{});
        model->setHealth(model->petHealth());
        // Gives cells 0, 4, 0, 4 along the line, so each side has one fighter on cell 0 and one on
        // cell 4.
        model->ceilIndex = (cell++ % 2) * 4;
        auto view = std::make_shared<BattleCharacter>(model, scene);
        scene.characters->addChild(view);
        fighters.push_back(view);
    }
    battleStage->tick();

    loadSamples({"101", "102", "103"});
    // playAnimation takes a point in stage coordinates and converts it into its layer, so each
    // fighter's origin is made global first.
    auto at = [&](int i) { return fighters[static_cast<std::size_t>(i)]->localToGlobal({0, 0}); };
    controller().playAnimation(controller().getAnimation("101"), at(1), 3);
    controller().playAnimation(controller().getAnimation("102"), at(2));
    controller().playAnimation(controller().getAnimation("103"), at(3));
    for (int i = 0; i < 5; ++i) battleStage->tick();  // the thunder strikes
    // An effect that has ended leaves the layer, so a count of three also shows that all of them
    // are still playing when the picture is taken.
    ASSERT_EQ(root->animationContainer->numChildren(), 3);
    EXPECT_TRUE(testing::matchesScreenshot(*root, "animation/three_effects_over_battle",
                                           {1250, 650, 0xff000000}));
    // The fighters were built on the local scene, so they are disposed while it still exists.
    for (auto& f : fighters) f->dispose();
    background->dispose();
}

}  // namespace
}  // namespace dvk::test
