// What the result box and the loss advice look like on a 1024 by 768 stage,
// over a patterned ground so that the backdrop's dimming shows.
#include <gtest/gtest.h>

#include "BattleResultFixture.h"
#include "Screenshot.h"

namespace dvk::test {
namespace {

class ResultPictures : public BattleResultStage {
protected:
    // Eight stripes of 128 make up the full width of 1024, in two alternating colours. Adding them
    // at index 0 puts them beneath the popups.
    ResultPictures() {
        ground = std::make_shared<Sprite>();
        for (int i = 0; i < 8; ++i) {
            ground->graphics().beginFill(i % 2 ? 0x8a5a3a : 0x5a7a3a);
            ground->graphics().drawRect(i * 128, 0, 128, 768);
            ground->graphics().endFill();
        }
        stage.addChildAt(ground, 0);
    }
    ::testing::AssertionResult looksLike(const std::string& name) {
        // The size equals that of the striped ground, so the stripes fill the picture from edge to
        // edge.
        testing::ScreenshotOptions o;
        o.width = 1024;
        o.height = 768;
        return testing::matchesScreenshot(stage, "battle_result/" + name, o);
    }
    // The chest is opened 20 ms after its drop has ended, and the result is awaited 10 ms beyond
    // the opening delay. The small margins keep the steps off the exact boundary, and using the
    // box's own constants keeps them right if its timing changes.
    void openChest(BattleRewardBox& box) {
        advance(BattleRewardBox::DROP_SECONDS * 1000 + 20);
        box.openChest();
        advance(BattleRewardBox::OPEN_DELAY_MS + 10);
    }
    SpritePtr ground;
};

// The item id has to exist in the fixture's database for the gear to be found.
constexpr const char* kGearWin =
    R"({"battleReward":{"equipment":{"reward_type":"Equipment","itemid":"811001","quality":3},
        "Account":{"exp":10,"socialxpbad":3},"petexp":6},"regularReward":{"coin":150,"exp":8}})";

// Time runs past the drop before the picture is taken, so the chest is at rest and not caught in
// mid-fall.
TEST_F(ResultPictures, AWinWithTheChestClosed) {
    reply(kGearWin);
    auto box = shown();
    ASSERT_TRUE(box);
    advance(BattleRewardBox::DROP_SECONDS * 1000 + 20);
    EXPECT_TRUE(looksLike("won_chest_closed"));
}

TEST_F(ResultPictures, AWinWithTheChestOpenShowsTheGear) {
    reply(kGearWin);
    auto box = shown();
    ASSERT_TRUE(box);
    openChest(*box);
    // Stops the test before the comparison if the chest did not open, so a timing failure isn't
    // reported as a difference in looks.
    ASSERT_TRUE(box->resultShown());
    EXPECT_TRUE(looksLike("won_chest_open"));
}

TEST_F(ResultPictures, ALoss) {
    // Set before the box is queued, because the box reads the outcome from the battle port.
    battle.result = "lose";
    reply(
        R"({"battleReward":{"Account":{"exp":4},"petexp":2},"regularReward":{"coin":20,"exp":1}})");
    ASSERT_TRUE(shown());
    EXPECT_TRUE(looksLike("lost"));
}

TEST_F(ResultPictures, TheLossAdvice) {
    // Added straight to the manager, so this picture needs neither a lost battle nor a reply.
    manager().addPopup(Popup::create<BattleLoseMessage>(), true);
    EXPECT_TRUE(looksLike("loss_advice"));
}

}  // namespace
}  // namespace dvk::test
