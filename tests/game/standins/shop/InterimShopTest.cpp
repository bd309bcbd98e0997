#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../../business/CommandTestSupport.h"
#include "Screenshot.h"
#include "game/model/ShopItem.h"
#include "game/standins/shop/InterimShopService.h"
#include "game/util/AppConfig.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::test {
namespace {

struct InterimScreens : CommandTest {
    std::shared_ptr<Popup> shown;
    InterimShopService shop;

    void SetUp() override {
        CommandTest::SetUp();
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        InterimShopHost host;
        host.show = [this](const PopupPtr& p) { shown = p; };
        shop.setHost(host);
    }
    void TearDown() override {
        SymbolRegistry::global().clear();
        CommandTest::TearDown();
    }
    std::size_t rowNamed(const std::string& name) {
        const auto& rows = shop.lastScreen()->rows();
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (rows[i].name == name) return i;
        ADD_FAILURE() << "no row " << name;
        return rows.size();
    }
};

TEST_F(InterimScreens, TheProductionScreenTakesThePriceAndEnergyAndSendsProduce) {
    Player& p = makePlayer();
    p.coin = 100;
    p.setEnergy(5);
    auto mill = std::make_shared<PlayerBuilding>();
    mill->setItemid("220007");
    mill->setDataid(42);
    mill->setGridX(9);
    mill->setGridY(9);
    mill->setConstruct_step(2);
    p.addPlayerBuilding(mill);
    auto view = viewOf(MapObjectRef::Kind::Building, mill);
    shop.openProduce(view);
    ASSERT_TRUE(shown);
    const auto& rows = shop.lastScreen()->rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].price, "20 coin, 1 energy");
    shop.lastScreen()->pick(0);
    EXPECT_EQ(p.coin, 80);
    EXPECT_EQ(p.energy(), 4);
    ASSERT_FALSE(proxy->names().empty());
    EXPECT_EQ(proxy->names().back(), "building/Produce");
    const Value params = proxy->command(proxy->sent.size() - 1)->params()[0];
    EXPECT_EQ(params["itemid"].toInt32(), 320010);
    EXPECT_EQ(params["dataid"].toInt32(), 42);
    EXPECT_EQ(mill->product_id(), "320010");
    EXPECT_TRUE(mill->isProducing());
}

TEST_F(InterimScreens, AProductThePlayerCannotPayForTakesAndSendsNothing) {
    Player& p = makePlayer();
    p.coin = 5;
    auto mill = std::make_shared<PlayerBuilding>();
    mill->setItemid("220007");
    mill->setDataid(43);
    mill->setGridX(9);
    mill->setGridY(9);
    mill->setConstruct_step(2);
    p.addPlayerBuilding(mill);
    EXPECT_FALSE(InterimShopService::produce(viewOf(MapObjectRef::Kind::Building, mill), "320010"));
    EXPECT_EQ(p.coin, 5);
    EXPECT_EQ(mill->product_id(), "0");
    for (const auto& n : proxy->names()) EXPECT_NE(n, "building/Produce");
    EXPECT_FALSE(InterimShopService::produce(viewOf(MapObjectRef::Kind::Building, mill), "999"));
}

TEST_F(InterimScreens, AProductAboveTheBuildingsLevelTakesAndSendsNothing) {
    Player& p = makePlayer();
    p.coin = 100;
    p.setEnergy(5);
    auto farm = std::make_shared<PlayerBuilding>();
    farm->setItemid("220001");
    farm->setDataid(44);
    farm->setGridX(9);
    farm->setGridY(9);
    farm->setConstruct_step(3);
    p.addPlayerBuilding(farm);
    auto view = viewOf(MapObjectRef::Kind::Building, farm);
    // Product 320005 needs a farm of level 2.
    EXPECT_FALSE(InterimShopService::produce(view, "320005"));
    EXPECT_EQ(p.coin, 100);
    EXPECT_EQ(p.energy(), 5);
    EXPECT_EQ(farm->product_id(), "0");
    for (const auto& n : proxy->names()) EXPECT_NE(n, "building/Produce");
    EXPECT_TRUE(InterimShopService::produce(view, "320001")) << "its level-1 product";
    EXPECT_EQ(proxy->names().back(), "building/Produce");
}

}  // namespace
}  // namespace dvk::test
