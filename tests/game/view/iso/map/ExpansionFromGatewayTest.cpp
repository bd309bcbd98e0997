// The land expansion against dvk-gateway: a logged-in player buys the block
// next to the opened land as the land offer's buy does, the block opens and
// its garbage takes the server ids of the reply; then one piece is cleared
// under the clear bar and the piece queued behind it runs once the server
// confirms the first Destroy.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "../../../../support/GatewayProcess.h"
#include "../../../business/CommandTestSupport.h"
#include "GatewayHome.h"
#include "MapArtSetup.h"
#include "game/business/DestroyCommand.h"
#include "game/business/ExpansionMapCommand.h"
#include "game/control/GameController.h"
#include "game/control/area/AvatarController.h"
#include "game/model/ExtendMap.h"
#include "game/model/ExtendMapInfo.h"
#include "game/model/player/GameUtils.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/view/context/MapProgressBars.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/view/iso/map/GameIsoPlayerGarbage.h"
#include "game/view/iso/map/GameMap.h"
#include "game/view/iso/map/PlayerMapObjects.h"
#include "iso/IsoExtendCover.h"
#include "iso/Tile.h"
#include "net/loader/TavroLoadItem.h"
#include "net/loader/TavroLoadService.h"
#include "proxy/DeploymentSettings.h"
#include "proxy/SpecialGameServerProxy.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/net/CurlHttpTransport.h"

namespace dvk::test {
namespace {

// The program's map port for what the expansion asks of the map: the owner
// of a tile and the opening of a block.
class ExpansionMapPort : public testing::GatewayMapPort {
public:
    ExpansionMapPort(GameController& controller, GameMap& map)
        : GatewayMapPort(controller), map_(map) {}
    MapObjectRefPtr tileOwner(int x, int y) const override {
        iso::Tile* t = map_.getTileAt(x, y);
        iso::IsoMapEntity* owner = t ? t->owner() : nullptr;
        if (!owner) return nullptr;
        for (const auto& e : map_.objects())
            if (e.get() == owner) return std::dynamic_pointer_cast<MapObjectRef>(e);
        return nullptr;
    }
    void clearPlayerExpansionMapLayout(GridPoint origin) override {
        map_.clearPlayerExpansionMapLayout(origin);
    }

private:
    GameMap& map_;
};

class ExpansionFromGatewayTest : public GatewayHomeTest {
protected:
    ExpansionFromGatewayTest() : GatewayHomeTest("device-expansion") {}
    std::unique_ptr<testing::GatewayMapPort> makeMapPort() override {
        return std::make_unique<ExpansionMapPort>(GameController::getInstance(), iso->gameMap());
    }
    void onTurn() override { frame(); }
    // The garbage the game controller shows in a block not yet bought, from
    // the game data's rows: records without server ids.
    std::vector<std::shared_ptr<GameIsoPlayerGarbage>> showBlockGarbage(GridPoint origin) {
        std::vector<std::shared_ptr<GameIsoPlayerGarbage>> views;
        for (const auto& d : GameController::getInstance().objects().decorations()) {
            auto g = std::dynamic_pointer_cast<GameIsoPlayerGarbage>(d);
            if (g && g->gridX() >= origin.x && g->gridX() < origin.x + 8 &&
                g->gridY() >= origin.y && g->gridY() < origin.y + 8)
                views.push_back(g);
        }
        return views;
    }
};

TEST_F(ExpansionFromGatewayTest, ABoughtBlockOpensAndItsGarbageIsClearedInTurn) {
    Player& p = home();
    const GridPoint block{16, 8};
    ASSERT_TRUE(iso->gameMap().checkExpasioned(block)) << "the block touches the opened land";
    auto coverOf = [&]() -> std::shared_ptr<iso::IsoExtendCover> {
        for (const auto& c : iso->gameMap().covers().extendCovers())
            if (c && c->gridPoint == block) return c;
        return nullptr;
    };
    auto covered = [&] { return coverOf() != nullptr; };
    const auto cover = coverOf();
    ASSERT_TRUE(cover);
    EXPECT_FALSE(iso->gameMap().getTileAt(18, 10)->expaned());
    auto garbage = showBlockGarbage(block);
    ASSERT_EQ(garbage.size(), 2u);
    for (const auto& g : garbage) EXPECT_LT(g->modelPtr()->dataid(), 0);

    // The offer's buy: the command, the coins, the block counted at once.
    const std::int32_t coins = p.coin;
    const auto boughtSoFar = static_cast<std::int32_t>(p.expanedMapPoints().size()) -
                             GameUtils::HOME_INITED_EXPANDED_NUM;
    const ExtendMap* price =
        GameObjectManager::getInstance().getExtendById(RecordKey(std::to_string(boughtSoFar)));
    bool bought = false;
    std::make_shared<ExpansionMapCommand>(block, [&] { bought = true; })->execute();
    GameObjectManager::getInstance().updatePlayer("coin", coins - (price ? price->coin_cost : 0));
    p.addExpanedMapPoints(block);
    cover->onExpansionBought();  // the offer's callback of the cover
    ASSERT_TRUE(runUntil([&] { return bought && idle() && !covered(); }));

    EXPECT_TRUE(iso->gameMap().getTileAt(18, 10)->expaned());
    for (const auto& g : garbage) {
        EXPECT_GT(g->modelPtr()->dataid(), 0) << "the reply's extend_info gave the server id";
        EXPECT_TRUE(g->inExpandedArea());
    }

    const std::int32_t wood = p.wood, energy = p.energy();
    garbage[0]->onClick();  // the stump
    garbage[1]->onClick();  // queued behind it
    EXPECT_TRUE(garbage[0]->isWorking());
    EXPECT_FALSE(garbage[1]->isWorking());
    ASSERT_TRUE(iso->clearBar());
    ASSERT_TRUE(runUntil([&] { return !iso->gameMap().find(garbage[0].get()); }));
    EXPECT_EQ(p.wood, wood + 5) << "the stump's output";
    ASSERT_TRUE(runUntil([&] { return garbage[1]->isWorking(); }))
        << "the queued clearing runs after the server confirmed the first Destroy";
    ASSERT_TRUE(runUntil([&] { return !iso->gameMap().find(garbage[1].get()) && idle(); }));
    EXPECT_EQ(p.energy(), energy - 3) << "each clearing took its energy";
    EXPECT_TRUE(AvatarController::getInstance().neededToFinishedWorkOderQueue().empty());

    // The server agrees: the next login has neither piece.
    Player& again = home();
    for (const auto& g : again.garbages())
        EXPECT_TRUE(g->gridX() < 16 || g->gridY() < 8 || g->gridY() >= 16) << g->itemid();
}

}  // namespace
}  // namespace dvk::test
