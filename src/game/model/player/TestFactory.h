#pragma once
// A complete, minimal player state without the server, so that a home map
// can be laid out when the load of the player's state yields no player.
// Every call builds new objects.

#include <cstdint>
#include <memory>

#include "runtime/Value.h"

namespace dvk {

class IMapObjectView;
class Player;

class TestFactory {
public:
    TestFactory() = delete;

    static constexpr const char* PLAYER_GAMEUID = "123456789";
    static constexpr const char* NEIGHBOR_GAMEUID = "123456";
    static constexpr const char* NEIGHBOR_UID = "11111";
    // The environment setting with the fixture friends' picture address.
    static constexpr const char* FRIEND_PHOTO_SETTING = "test_friend_photo_url";

    // The fixture player, made the active player before its objects are
    // added: nine opened blocks, count x count buildings and pets.
    static std::shared_ptr<Player> getTestPlayer(std::int32_t count = 1);
    // The fixture neighbour, made the visited player and filed.
    static std::shared_ptr<Player> getTestNeighborPlayer(std::int32_t count = 2);
    // Appends an unplaced building to the active player and returns a new
    // map view of it (null without an active player or a view service).
    static std::shared_ptr<IMapObjectView> buyOneBuilding();
    // Seven fixture friends {id, photoMedium, name}.
    static Value getSnsAppFriends();
};

}  // namespace dvk
