/*
 * Builds fixture players and a friend list from constants and a few settings. The two player
 * makers fill in the identity, hand the new player to the shared GameObjectManager, then add
 * buildings and pets, so caller and registry refer to one object. buyOneBuilding relies on that
 * shared state: it works on whichever player is active there. The friend list touches no player
 * and reads only AppConfig::env.
 */
#include "game/model/player/TestFactory.h"

#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/services/IBuildingViewService.h"
#include "game/util/AppConfig.h"
#include "game/util/GameLog.h"

namespace dvk {

namespace {

constexpr int kBlockSide = 8;
// The opened blocks, as block indices; their first tiles are index x 8, so
// every block lies inside the 24 x 24 home.
constexpr int kBlocks[9][2] = {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1},
                               {2, 1}, {0, 2}, {1, 2}, {2, 2}};
constexpr int kBuildingBlock = 2;  // the third opened block
constexpr int kPetBlock = 4;       // the fifth

// The index is not checked, so it must be 0 to 8. Index 5 is block {2, 1} and gives tile (16, 8).
GridPoint blockTile(int index) {
    return {kBlocks[index][0] * kBlockSide, kBlocks[index][1] * kBlockSide};
}

}  // namespace

std::shared_ptr<Player> TestFactory::getTestPlayer(std::int32_t count) {
    auto player = std::make_shared<Player>();
    player->areaName = "my home";
    player->uname = "Fixture Player";
    // The uid comes from the analytics service while the gameuid is a constant, so the services
    // must be available before this call.
    player->uid = services().analytics().userId();
    player->gameuid = PLAYER_GAMEUID;
    std::vector<GridPoint> points;
    for (int i = 0; i < 9; ++i) points.push_back(blockTile(i));
    player->setExpanedMapPoints(std::move(points));

    // By now the identity and the opened blocks are filled in, so the registry never receives a
    // player without them.
    GameObjectManager::getInstance().setActivePlayer(player);

    const GridPoint buildingTile = blockTile(kBuildingBlock);
    // Even rows pair item 211 with product 323, odd rows 224 with 322; a count of 1 therefore
    // makes only the first pair. A count of 0 or less adds nothing, but the player is still
    // registered.
    for (std::int32_t i = 0; i < count; ++i) {
        for (std::int32_t n = 0; n < count; ++n) {
            auto b = std::make_shared<PlayerBuilding>();
            b->setItemid(i % 2 == 0 ? "211" : "224");
            b->setProduct_id(i % 2 == 0 ? "323" : "322");
            b->setIso_x(buildingTile.x);
            b->setIso_y(buildingTile.y);
            player->addPlayerBuilding(std::move(b));
        }
    }
    const GridPoint petTile = blockTile(kPetBlock);
    for (std::int32_t f = 0; f < count; ++f) {
        for (std::int32_t k = 0; k < count; ++k) {
            auto p = std::make_shared<PlayerPet>();
            p->setItemid("1");
            p->setIso_x(petTile.x);
            p->setIso_y(petTile.y);
            player->addPets(std::move(p));
        }
    }
    return player;
}

std::shared_ptr<Player> TestFactory::getTestNeighborPlayer(std::int32_t count) {
    auto player = std::make_shared<Player>();
    player->areaName = "my neighbor home";
    player->uname = "Fixture Neighbor";
    player->uid = NEIGHBOR_UID;
    player->gameuid = NEIGHBOR_GAMEUID;
    auto& registry = GameObjectManager::getInstance();
    registry.neighborPlayer = player;
    registry.addPlayer(player);
    // With the default count of 2 the buildings stand at 10 and 15 on both axes, and the pets
    // below at 0 and 5.
    for (std::int32_t i = 0; i < count; ++i) {
        for (std::int32_t n = 0; n < count; ++n) {
            auto b = std::make_shared<PlayerBuilding>();
            b->setItemid("210001");
            b->setIso_x(i * 5 + 10);
            b->setIso_y(n * 5 + 10);
            player->addPlayerBuilding(std::move(b));
        }
    }
    for (std::int32_t f = 0; f < count; ++f) {
        for (std::int32_t k = 0; k < count; ++k) {
            auto p = std::make_shared<PlayerPet>();
            p->setItemid("1");
            p->setIso_x(f * 5);
            p->setIso_y(k * 5);
            player->addPets(std::move(p));
        }
    }
    return player;
}

std::shared_ptr<IMapObjectView> TestFactory::buyOneBuilding() {
    Player* player = GameObjectManager::getInstance().activePlayer();
    if (!player) {
        GameLog::printError("buyOneBuilding: no active player");
        return nullptr;
    }
    auto b = std::make_shared<PlayerBuilding>();
    b->setItemid("210001");
    b->setIso_x(-1);
    b->setIso_y(-1);
    // The pointer is copied here and moved only in the next step, so the player and the view share
    // one building. It stays in the player's list even if no view is made.
    player->addPlayerBuilding(b);
    return services().buildingViews().createBuildingView(std::move(b));
}

Value TestFactory::getSnsAppFriends() {
    // Read once for all seven entries; without the setting each entry still has its photoMedium
    // key, holding an empty text.
    const std::string photo = AppConfig::env.hasKey(FRIEND_PHOTO_SETTING)
                                  ? AppConfig::env.getValue(FRIEND_PHOTO_SETTING)
                                  : std::string();
    static const char* const kFriends[7][2] = {
        {"100001", "Ada"},      {"100002_2001", "Bao"},  {"100003_2002", "Chen"},
        {"100004", "Dana"},     {"100005_2003", "Emil"}, {"100006_2004", "Fang"},
        {"100007_2005", "Gus"},
    };
    Value list = Value::array();
    for (const auto& f : kFriends)
        list.push(Value::object({{"id", f[0]}, {"photoMedium", photo}, {"name", f[1]}}));
    return list;
}

}  // namespace dvk
