// The upgrade burst over a building and the dust under a moved one.
#include <gtest/gtest.h>

#include "../tooltip/HouseSkin.h"
#include "Screenshot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/view/effect/BuildingConstruct2x2.h"
#include "game/view/effect/BuildingUpgradeEffect.h"
#include "iso/IsoBuilding.h"
#include "iso/IsoStage.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/iso/IsoScene.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

class EffectTest : public ::testing::Test {
protected:
    // The database must be loaded before building() makes a record by item id, and the symbols
    // before an effect asks for its clip.
    void SetUp() override {
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/harvest.json");
    }
    // The effects are shared instances that outlive a test, so running tweens are stopped here and
    // cannot carry on into the next one.
    void TearDown() override {
        Tween::killAll();
        SymbolRegistry::global().clear();
    }
    // The view receives only a reference to its record, so records keeps each one alive for the
    // whole test.
    std::shared_ptr<iso::IsoBuilding> building(double x, double y) {
        auto record = std::make_shared<PlayerBuilding>();
        record->setItemid("210001");
        records.push_back(record);
        auto view = std::make_shared<iso::IsoBuilding>(*record);
        view->setIsoStage(iso.get());
        view->moveTo(x, y, 0);
        iso->addObject(view);
        return view;
    }
    // Takes an absolute time on the virtual clock, not a duration: until(500) after until(250)
    // advances 250 ms. The tween engine is then updated once, at the final time.
    void until(double ms) {
        rt.advance(ms - rt.clock().monotonicMs());
        TweenEngine::instance().update();
    }

    ScopedVirtualRuntime rt;
    std::shared_ptr<iso::IsoStage> iso = std::make_shared<iso::IsoStage>(400, 300);
    std::vector<std::shared_ptr<PlayerBuilding>> records;
};

TEST_F(EffectTest, TheBurstRunsItsFramesInASecondAndIsPutAway) {
    auto first = building(64, 96), second = building(200, 40);
    auto& effect = BuildingUpgradeEffect::instance();
    EXPECT_EQ(&effect, &BuildingUpgradeEffect::instance());
    effect.show(*first);
    ASSERT_TRUE(effect.clip());
    EXPECT_GE(effect.clip()->totalFrames(), BuildingUpgradeEffect::kLastFrame);
    EXPECT_TRUE(iso->overlayScene()->contains(&effect));
    EXPECT_EQ(effect.position(), (iso::Pt3{64, 96, 0}));
    EXPECT_TRUE(effect.container()->visible());
    EXPECT_EQ(effect.clip()->currentFrame(), 1);
    struct Step {
        double at;
        int frame;
    } steps[] = {{250, 7}, {500, 12}, {740, 17}, {990, 23}};
    // The frames fit an even run from 1 to 23 in 1000 ms, rounded: 1 + 22 * 0.25 = 6.5 gives 7,
    // and 1 + 22 * 0.74 = 17.28 gives 17.
    for (const Step& s : steps) {
        until(s.at);
        EXPECT_EQ(effect.clip()->currentFrame(), s.frame) << s.at;
    }
    // A second upgrade restarts the burst from frame 1 over the other building.
    effect.show(*second);
    EXPECT_EQ(effect.clip()->currentFrame(), 1);
    EXPECT_EQ(effect.position(), (iso::Pt3{200, 40, 0}));
    EXPECT_EQ(effect.building(), second.get());
    // The second burst began at 990 ms and ends at 1990, so 2000 is just past it.
    until(2000);
    EXPECT_FALSE(effect.container()->visible()) << "put away at the end";
    EXPECT_EQ(effect.clip()->currentFrame(), 1);

    // A map load empties the overlay layer; the next upgrade puts it back.
    iso->overlayScene()->removeChild(&effect);
    effect.show(*first);
    EXPECT_TRUE(iso->overlayScene()->contains(&effect));
    EXPECT_TRUE(effect.container()->visible());
}

TEST_F(EffectTest, PictureOfAFrameOfTheBurst) {
    auto house = building(100, 60);
    ASSERT_TRUE(testing::wearHouseSkin(*house));
    auto& effect = BuildingUpgradeEffect::instance();
    effect.show(*house);
    // At 260 ms the burst is at 1 + 22 * 0.26 = 6.72, which rounds to the frame 7 of the picture's
    // name.
    until(260);
    iso->update(true);
    EXPECT_TRUE(
        testing::matchesScreenshot(*iso, "effects/upgrade_frame_7", {400, 300, 0xFF3A6B35}));
}

TEST_F(EffectTest, TheDustPlaysUnderTheBuildingAndHidesAtItsFourteenthFrame) {
    Stage stage(400, 300);
    // The dust advances with the stage's frames rather than with the tween clock, so the scene has
    // to be on a stage for tick() to reach the clip.
    stage.addChild(iso);
    auto house = building(64, 96);
    auto skin = std::make_shared<DisplayContainer>();
    house->setSprites({skin});
    auto& dust = BuildingConstruct2x2::shared();
    EXPECT_EQ(&dust, &BuildingConstruct2x2::shared());
    ASSERT_TRUE(dust.clip());
    EXPECT_GE(dust.clip()->totalFrames(), BuildingConstruct2x2::kLastFrame);
    dust.playUnder(*house);
    iso->update(true);
    EXPECT_EQ(house->spritesContainer()->getChildAt(0), dust.clip()) << "under the skin";
    EXPECT_EQ(house->spritesContainer()->getChildAt(1), skin);
    EXPECT_TRUE(dust.clip()->visible());
    int frames = 0;
    // The limit of 40 ends the loop if the clip never hides; the visibility check after it then
    // fails instead of the test hanging.
    while (dust.clip()->visible() && frames < 40) {
        stage.tick();
        ++frames;
    }
    EXPECT_FALSE(dust.clip()->visible());
    EXPECT_EQ(dust.clip()->currentFrame(), BuildingConstruct2x2::kLastFrame);
    EXPECT_FALSE(dust.clip()->playing());
    stage.tick();
    EXPECT_EQ(dust.clip()->currentFrame(), BuildingConstruct2x2::kLastFrame) << "it stays";
    // Played again, it shows from the first frame.
    dust.playUnder(*house);
    EXPECT_TRUE(dust.clip()->visible());
    EXPECT_EQ(dust.clip()->currentFrame(), 1);
    // Still the skin and one dust clip: playing again under the same building must not add the
    // clip a second time.
    EXPECT_EQ(house->spritesContainer()->numChildren(), 2);
}

}  // namespace
}  // namespace dvk
