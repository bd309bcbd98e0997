/*
 * Checks a counter that writes a currency amount into a named text field of a clip. The first
 * value shows at once; a later one is counted to in whole numbers over 750 ms, while the stored
 * amount changes immediately. The fixture provides the clip and a virtual clock, and clears the
 * shared tweens after each case.
 */
#include <gtest/gtest.h>

#include "game/view/gui/GuiSetCurrency.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

class GuiSetCurrencyTest : public ::testing::Test {
protected:
    ScopedVirtualRuntime rt;
    std::shared_ptr<DisplayContainer> bar = std::make_shared<DisplayContainer>();
    std::shared_ptr<TextField> num = std::make_shared<TextField>();
    void SetUp() override {
        num->setName("num");
        bar->addChild(num);
    }
    void TearDown() override { Tween::killAll(); }
    void after(double ms) {
        // The clock has to move before the tweens are updated, or they would see no time pass.
        rt.advance(ms);
        TweenEngine::instance().update();
    }
};

TEST_F(GuiSetCurrencyTest, ACountFrom1000To1500InWholeNumbers) {
    GuiSetCurrency counter(bar, "num");
    EXPECT_FALSE(counter.currencyAmount());
    counter.setCurrencyValue(1000);
    EXPECT_EQ(num->text(), "1000");  // the first value shows at once
    counter.setCurrencyValue(1500);
    EXPECT_EQ(*counter.currencyAmount(), 1500);  // before the count ends
    std::vector<int> seen;
    // Thirty steps of 25 ms make up the full 750 ms, so seen[14] is the text after 375 ms, halfway
    // through.
    for (int step = 0; step < 30; ++step) {
        after(750.0 / 30);
        const std::string t = num->text();
        EXPECT_EQ(t.find('.'), std::string::npos) << t;
        seen.push_back(std::stoi(t));
    }
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.front(), 1000);
    EXPECT_LT(seen[14], 1500);
    EXPECT_EQ(seen.back(), 1500);
}

TEST_F(GuiSetCurrencyTest, TheSameValueTwiceChangesNothingEvenDuringACount) {
    GuiSetCurrency counter(bar, "num");
    counter.setCurrencyValue(100);
    counter.setCurrencyValue(200);
    after(375);
    const std::string midway = num->text();
    // Had this call restarted the count, the remaining 375 ms would end short of 200.
    counter.setCurrencyValue(200);
    after(375);
    EXPECT_EQ(num->text(), "200");
    EXPECT_NE(midway, "200");
    // A new value mid-count counts on from the number on show.
    counter.setCurrencyValue(0);
    after(10);
    EXPECT_LT(std::stoi(num->text()), 200);
    EXPECT_GT(std::stoi(num->text()), 150);
}

TEST_F(GuiSetCurrencyTest, WholeNumbersAreCutTowardsZero) {
    const std::pair<double, const char*> cases[] = {
        {12.9, "12"}, {-12.9, "-12"}, {0, "0"}, {-0.4, "0"}, {1234567, "1234567"}};
    for (const auto& [value, shown] : cases) {
        SCOPED_TRACE(value);
        // A new counter each round makes the value its first one, so it shows without a count. The
        // value -0.4 has to give "0", without a minus sign.
        GuiSetCurrency counter(bar, "num");
        counter.setCurrencyValue(value);
        EXPECT_EQ(num->text(), shown);
    }
    GuiSetCurrency counter(bar, "num");
    counter.setTextValue("n/a");
    EXPECT_EQ(num->text(), "n/a");
}

TEST_F(GuiSetCurrencyTest, AClipWithoutTheFieldShowsNothingAndKeepsTheValue) {
    GuiSetCurrency counter(bar, "missing");
    counter.setCurrencyValue(5);
    EXPECT_EQ(*counter.currencyAmount(), 5);
    EXPECT_EQ(num->text(), "");
}

}  // namespace
}  // namespace dvk
