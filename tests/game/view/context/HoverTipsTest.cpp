// The text tips over map entities and the information panel over a
// producing building.
#include <gtest/gtest.h>

#include "../tooltip/HouseSkin.h"
#include "Screenshot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/util/MapConfig.h"
#include "game/view/context/IndustryBuildingTips.h"
#include "game/view/context/TextHoverGraphic.h"
#include "iso/IsoBuilding.h"
#include "iso/IsoStage.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// Each test starts from the real object database, the generated art, a small set of texts and an
// address pattern for product pictures. producing makes a building whose production has a chosen
// time left, tips are then built on that building or on a plain entity, and frame moves clock,
// tweens and stage on together. Texts, art and tweens are shared by the whole process, so TearDown
// clears them.
class HoverTipsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on to look up
        // products in a database that did not load.
        auto r = GameObjectManager::getInstance().load(std::string(DVK_SOURCE_DIR) +
                                                       "/assets/database.local.xml");
        ASSERT_TRUE(r.ok) << r.error;
        for (const char* library : {"/ui.json", "/icons.json", "/harvest.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + library);
        AppConfig::text.populate(
            "coin=Coins\nindustryBuildingTips=Finishes soon\nbuildingStatusProducting=Producing\n"
            "House=House\nLumberyard=Lumberyard\nproduct_320010=Timber\n");
        Config env;
        // The $ marks where the picture's name goes: product_320010 ends up as product_320010.png.
        env.populate("industryIcon_assets_url=http://assets.test/industry/$.png\n");
        MapConfig::getInstance().populate(env.getAllProperties());
    }
    void TearDown() override {
        // Running tweens live in a shared engine and would otherwise carry on into the next test.
        Tween::killAll();
        SymbolRegistry::global().clear();
        AppConfig::clear();
    }
    std::shared_ptr<iso::IsoBuilding> producing(const char* itemid, const char* product,
                                                double secondsLeft) {
        auto record = std::make_shared<PlayerBuilding>();
        record->setItemid(itemid);
        record->setIso_x(3);
        record->setIso_y(3);
        record->setLevel(2);
        record->setProduct_id(product);
        const Product* p = GameObjectManager::getInstance().getProductById(product);
        const double now = DateUtil::getDatabaseMillisForRightNow();
        // Dates the start back by the time already spent: a product that takes 600 s with 65 s
        // left was started 535 s, or 535000 ms, ago.
        record->setUpdatetimeMs(now - (p->second_to_output - secondsLeft) * 1000);
        // The view is built from the record itself and not from the shared pointer, so the fixture
        // holds the pointer to keep the record alive.
        records.push_back(record);
        auto view = std::make_shared<iso::IsoBuilding>(*record);
        view->setIsoStage(iso.get());
        view->moveTo(96, 160, 0);
        view->setSize(64, 64, 48);
        iso->addObject(view);
        return view;
    }
    // The clock moves first, so that tweens and then the stage's frame handlers see the new time.
    void frame(double ms) {
        rt.advance(ms);
        TweenEngine::instance().update();
        stage.tick();
    }

    // Declared first, so the virtual clock is in place before the stages are built and goes away
    // after them.
    ScopedVirtualRuntime rt;
    Stage stage{400, 300};
    std::shared_ptr<iso::IsoStage> iso = std::make_shared<iso::IsoStage>(400, 300);
    std::vector<std::shared_ptr<PlayerBuilding>> records;
};

TEST_F(HoverTipsTest, ATextTipIsPlacedOnceFadesInAndVanishesAtOnce) {
    auto entity = std::make_shared<iso::IsoMapEntity>();
    entity->setIsoStage(iso.get());
    entity->moveTo(64, 96, 0);
    entity->setGrid(2, 3, 2, 2);
    entity->setAssetY(70);
    // Set before the tip is made, because the tip takes its scale from the zoom at that moment: 1
    // / 0.5 = 2.
    iso->zoom(0.5);
    auto tip = std::make_shared<TextHoverGraphic>(*entity, "Defended");
    // The z comes to 70 - 32 + 50 = 88, the number compared again after the entity has moved.
    EXPECT_EQ(tip->position(), (iso::Pt3{64, 96, 70 - 32 + 50}));
    EXPECT_DOUBLE_EQ(tip->container()->scaleX(), 2);
    EXPECT_EQ(tip->field()->text(), "Defended");
    EXPECT_FALSE(tip->content()->mouseEnabled());
    ASSERT_EQ(tip->field()->filters().size(), 1u);
    const auto& glow = std::get<GlowFilter>(tip->field()->filters()[0]);
    EXPECT_EQ(glow.color, 0xFF0000u);
    EXPECT_DOUBLE_EQ(glow.alpha, 0.8);
    EXPECT_DOUBLE_EQ(glow.strength, 20);

    tip->show();
    frame(150);
    // Half the alpha after 150 ms and all of it after 300 ms: the fade is linear.
    EXPECT_NEAR(tip->container()->alpha(), 0.5, 1e-6);
    frame(150);
    EXPECT_DOUBLE_EQ(tip->container()->alpha(), 1);
    // Later moves and zooms leave it where and as large as it was made.
    entity->moveTo(200, 200, 0);
    iso->zoom(1);
    EXPECT_EQ(tip->position(), (iso::Pt3{64, 96, 88}));
    EXPECT_DOUBLE_EQ(tip->container()->scaleX(), 2);
    tip->hide();
    EXPECT_DOUBLE_EQ(tip->container()->alpha(), 0);
}

TEST_F(HoverTipsTest, TheIndustryPanelOfAHouseShowsCoinsAndCountsDown) {
    auto house = producing("210001", "320002", 65);
    auto tips = std::make_shared<IndustryBuildingTips>(*house);
    iso->addObject(tips, "OVERLAY_SCENE");
    // frame ticks stage and not iso, so iso has to hang under it for the ticks to reach the panel.
    stage.addChild(iso);
    tips->show();
    EXPECT_TRUE(tips->coinIcon()->visible());
    EXPECT_FALSE(tips->picture()->visible());
    EXPECT_EQ(tips->text("tipText")->text(), "House");
    EXPECT_EQ(tips->text("nameText")->text(), "Coins");
    EXPECT_EQ(tips->text("finishText")->text(), "Finishes soon");
    EXPECT_EQ(tips->text("level")->text(), "Lv.2");
    EXPECT_EQ(tips->text("TimeText")->text(), "Producing:01:05");
    EXPECT_EQ(tips->position(), (iso::Pt3{96, 160, 48}));
    frame(1000);
    EXPECT_EQ(tips->text("TimeText")->text(), "Producing:01:04");
    // With the second already spent, 63 more make 64 of the 65, which leaves 00:01; the next frame
    // uses up the last one.
    for (int second = 0; second < 63; ++second) frame(1000);
    EXPECT_EQ(tips->text("TimeText")->text(), "Producing:00:01");
    EXPECT_TRUE(tips->countingDown());
    frame(1000);
    EXPECT_FALSE(tips->countingDown()) << "no time left: the countdown stops";
    EXPECT_EQ(tips->text("TimeText")->text(), "Producing:00:01") << "the last text stays";
    tips->hide();
    EXPECT_FALSE(tips->container()->visible());
    EXPECT_DOUBLE_EQ(tips->container()->alpha(), 1) << "hide leaves the alpha";
    tips->dispose();
}

TEST_F(HoverTipsTest, TheIndustryPanelOfAnIndustryBuildingLoadsTheProductPictureOnce) {
    auto mill = producing("220007", "320010", 600);
    auto tips = std::make_shared<IndustryBuildingTips>(*mill);
    // Unlike the text tip, the panel follows a zoom made after it was built.
    iso->zoom(0.5);
    EXPECT_DOUBLE_EQ(tips->container()->scaleX(), 2);
    tips->show();
    // Product 320010 is shown with its own picture and name, while 320002 in the test before uses
    // the coin icon.
    EXPECT_FALSE(tips->coinIcon()->visible());
    EXPECT_TRUE(tips->picture()->visible());
    EXPECT_EQ(tips->picture()->currentUrl(), "http://assets.test/industry/product_320010.png");
    EXPECT_EQ(tips->text("nameText")->text(), "Timber");
    tips->hide();
    tips->show();
    EXPECT_EQ(tips->picture()->currentUrl(), "http://assets.test/industry/product_320010.png");
    tips->dispose();
}

TEST_F(HoverTipsTest, PictureOfTheIndustryPanel) {
    auto house = producing("210001", "320002", 3599);
    // Moved before the panel is made, since the panel is placed by the building's position.
    house->moveTo(100, 60, 0);
    ASSERT_TRUE(testing::wearHouseSkin(*house));
    auto tips = std::make_shared<IndustryBuildingTips>(*house);
    iso->addObject(tips, "OVERLAY_SCENE");
    // Shown with a duration of 0, so a single short frame is enough and no half-faded panel gets
    // into the picture.
    tips->show(0);
    frame(1);
    iso->update(true);
    EXPECT_TRUE(testing::matchesScreenshot(*iso, "plates/industry_tips", {400, 300, 0xFF3A6B35}));
}

}  // namespace
}  // namespace dvk
