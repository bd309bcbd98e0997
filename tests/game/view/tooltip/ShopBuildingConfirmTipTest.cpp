// The yes/no tip of a shop placement: its two buttons side by side, where
// it sits on its object, the answers, and its staying through skin changes.
#include <gtest/gtest.h>

#include "game/model/player/PlayerBuilding.h"
#include "game/services/GameServices.h"
#include "game/view/tooltip/ShopBuildingConfirmTip.h"
#include "iso/IsoBuilding.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk {
namespace {

class ShopBuildingConfirmTipTest : public ::testing::Test {
protected:
    void SetUp() override { SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json"); }
    void TearDown() override { SymbolRegistry::global().clear(); }
    std::shared_ptr<iso::IsoBuilding> building() {
        auto e = iso::IsoStaticEntity::create<iso::IsoBuilding>(record);
        e->setFootprint(2, 2);
        return e;
    }
    void click(const DisplayObjectPtr& button) {
        MouseEvent e(MouseEvent::CLICK, {});
        button->dispatchEvent(e);
    }
    GameServices context;
    PlayerBuilding record;
};

TEST_F(ShopBuildingConfirmTipTest, ShowsYesAndNoBesideItsObjectAndAnswers) {
    auto house = building();
    auto& tip = ShopBuildingConfirmTip::getInstance();
    std::vector<std::string> answers;
    tip.show(
        house, [&] { answers.push_back("yes"); }, [&] { answers.push_back("no"); });
    ASSERT_TRUE(tip.yesButton());
    ASSERT_TRUE(tip.noButton());
    EXPECT_EQ(tip.noButton()->x(), tip.yesButton()->width() + 10);
    EXPECT_EQ(tip.sprite()->parent(), house->container().get());
    // x is minus the body's height, y minus half its width.
    EXPECT_EQ(tip.sprite()->x(), -ShopBuildingConfirmTip::kBodyHeight);
    EXPECT_EQ(tip.sprite()->y(), -ShopBuildingConfirmTip::kBodyWidth / 2);

    click(tip.yesButton());
    EXPECT_TRUE(tip.confirmStatus());
    click(tip.noButton());
    EXPECT_FALSE(tip.confirmStatus());
    EXPECT_EQ(answers, (std::vector<std::string>{"yes", "no"}));

    // A new skin does not take the tip away; hide does.
    house->setSprites({std::make_shared<DisplayContainer>()});
    house->render();
    EXPECT_EQ(tip.sprite()->parent(), house->container().get());
    tip.hide();
    EXPECT_FALSE(tip.showing());
    tip.hide();  // twice is harmless

    // The next show moves it to the next object.
    auto other = building();
    tip.show(other, nullptr, nullptr);
    EXPECT_EQ(tip.sprite()->parent(), other->container().get());
    click(tip.yesButton());  // without callbacks nothing happens
    other.reset();
    tip.hide();
    EXPECT_FALSE(tip.showing());
}

}  // namespace
}  // namespace dvk
