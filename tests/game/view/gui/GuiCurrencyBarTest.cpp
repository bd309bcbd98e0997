// The self-drawn currency bar and its steel variant: the counting number
// and the hover tooltip that follows the player's updates.
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "game/view/gui/GuiCurrencyBar.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk::testing {
namespace {

// Notes each label and passes it on to the base, so the tip still behaves as a real one while the
// test counts the updates.
struct RecordingHoverTip : IHoverTipService {
    std::vector<std::string> labels;
    void updateLabel(const std::string& text) override {
        labels.push_back(text);
        IHoverTipService::updateLabel(text);
    }
};

class GuiCurrencyBarTest : public HudTest {
protected:
    void SetUp() override {
        HudTest::SetUp();
        // The services get a plain pointer to a member of this fixture, so TearDown has to take it
        // back before the member is destroyed.
        services().setHoverTip(&tip);
        AppConfig::text.populate("steelTooltip=Steel for your buildings\n");
    }
    void TearDown() override {
        services().setHoverTip(nullptr);
        HudTest::TearDown();
    }
    void roll(GuiCurrencyBar& bar, const char* type) {
        MouseEvent e(type, Point{});
        bar.mainContainer()->dispatchEvent(e);
    }
    RecordingHoverTip tip;
};

TEST_F(GuiCurrencyBarTest, TheFirstValueShowsAtOnceAndALaterOneCountsInWholeNumbers) {
    auto icon = std::make_shared<Sprite>();
    // The icon needs drawn content to have a size. Being 20 wide, it lands at 5 - 10 = -5, half
    // its width to the left of 5.
    icon->graphics().beginFill(0xFFCC00);
    icon->graphics().drawRect(0, 0, 20, 20);
    auto bar = GameStatBar::create<GuiCurrencyBar>(icon, 120, 40);
    EXPECT_EQ(icon->x(), 5 - 10);
    EXPECT_EQ(bar->label()->x(), 30);
    EXPECT_EQ(bar->label()->format().color, GuiCurrencyBar::LABEL_COLOR);
    // Before the first value there is no amount at all, which is how the bar can tell a first
    // value from a change.
    EXPECT_FALSE(bar->currencyAmount());
    bar->setCurrencyValue(1000);
    EXPECT_EQ(bar->label()->text(), "1000");
    bar->setCurrencyValue(1500);
    // At 375 ms the count must still be strictly between the two values; by 775 ms in total it
    // must have arrived.
    after(375);
    const int midway = std::stoi(bar->label()->text());
    EXPECT_GT(midway, 1000);
    EXPECT_LT(midway, 1500);
    after(400);
    EXPECT_EQ(bar->label()->text(), "1500");
    // The fraction is cut toward zero, so -12.9 shows as -12 and not -13, and this call shows its
    // value without counting.
    bar->setCurrencyAmount(-12.9);
    EXPECT_EQ(bar->label()->text(), "-12");
    // The icon comes to the front.
    bar->setIcon("steel");
    EXPECT_EQ(bar->mainContainer()->getChildIndex(icon.get()),
              bar->mainContainer()->numChildren() - 1);
}

TEST_F(GuiCurrencyBarTest, ThePointerOnTheSteelBarKeepsItsTooltipCurrent) {
    auto steel = GameStatBar::create<GuiSteel>();
    EXPECT_EQ(steel->targetWidth(), 93);
    EXPECT_EQ(steel->targetHeight(), 50);
    update();  // no pointer on the bar: nothing
    EXPECT_TRUE(tip.labels.empty());
    roll(*steel, MouseEvent::ROLL_OVER);
    EXPECT_TRUE(tip.shown());
    update();
    // One label comes from rolling over the bar and the second from the update while the pointer
    // is still there.
    EXPECT_EQ(tip.labels,
              (std::vector<std::string>{"Steel for your buildings", "Steel for your buildings"}));
    roll(*steel, MouseEvent::ROLL_OUT);
    EXPECT_FALSE(tip.shown());
    update();
    // The count stays at two because an update after the pointer has left no longer touches the
    // tip.
    EXPECT_EQ(tip.labels.size(), 2u);
    // Once disposed it hears nothing.
    steel->dispose();
    roll(*steel, MouseEvent::ROLL_OVER);
    update();
    EXPECT_EQ(tip.labels.size(), 2u);
}

}  // namespace
}  // namespace dvk::testing
