// The island with pets, garbage and a prop being moved, drawn with the
// generated art of the shipped game data.
#include "MapArtSetup.h"
#include "MapObjectViewFixture.h"
#include "Screenshot.h"
#include "runtime/display/Stage.h"

namespace dvk::testing {
namespace {

// Takes the fixture's helpers and fakes but swaps its small database and its stage for the shipped
// data and a smaller stage.
class MapObjectScreenshotTest : public MapObjectViewTest {};

TEST_F(MapObjectScreenshotTest, TheIslandWithPetsGarbageAndAMovingProp) {
    // The item ids used below come from this data, so it has to be loaded before any record is
    // made.
    auto db = GameObjectManager::getInstance().loadFromText(
        fileText(std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml"), "database.local.xml");
    ASSERT_TRUE(db.ok) << db.error;
    for (const char* skin : {"others/stone_SW", "others/stump_SW", "others/bush_SW",
                             "pet/p910101_0_SW", "pet/p910101_0_SE", "pet/p910101_1_SW",
                             "pet/p910101_1_SE", "prop/tree1_SW", "prop/flag1_SW"})
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/" + skin + ".anim");
    Stage screen{360, 260};
    // The placing helpers go through the stage member, so the new stage and its map layout must be
    // in place before the first of them runs.
    stage = std::make_shared<GameIsoStage>(360, 260);
    stage->setProgressBarFactory(makeMapProgressBar);
    ASSERT_TRUE(stage->gameMap().initializeLayout(R"(<Map width="24" height="24"/>)"));
    screen.addChild(stage);

    auto stone = garbage("250001", 31, 9, 9);
    garbage("250002", 32, 11, 8);
    garbage("600001", 33, 8, 12);
    auto wolf = pet(1, 12);
    pet(3, 10)->setDirection("SE");  // darkened
    pet(4, 13);                      // resting: half transparent
    prop("260001", 8, true);
    auto flag = prop("260002", 10, true);
    // A view without its skin would draw a placeholder and spoil the comparison, so the test stops
    // here instead.
    ASSERT_TRUE(stone->hasSkin());
    ASSERT_TRUE(wolf->hasSkin());
    ASSERT_TRUE(flag->hasSkin());
    flag->setBeingMoved(true);
    // The skin is changed during the move to show that the new frame keeps the moving prop's alpha
    // of 0.4.
    flag->changeSkin(1);
    EXPECT_DOUBLE_EQ(flag->container()->alpha(), 0.4);
    stage->centerOnIso(*stone);
    stage->update(true);
    screen.render();
    EXPECT_TRUE(matchesScreenshot(screen, "island_pets_garbage_moving_prop",
                                  {.width = 360, .height = 260, .background = 0xFF3A6B35}));
    // The registry is shared by the whole process; without this the libraries loaded here would
    // stay for later tests.
    SymbolRegistry::global().clear();
}

}  // namespace
}  // namespace dvk::testing
