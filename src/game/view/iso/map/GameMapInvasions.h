#pragma once
// The home map's registries of invasion covers and markers, and the
// clearing of an invaded area when an invader leaves or a friend's help in
// expelling one is answered. Nothing fills the registries yet; the
// clearing works on the player's list of current invaders.

#include <map>
#include <memory>
#include <string>

#include "runtime/iso/IsoDisplayObject.h"

namespace dvk {

class GameMap;
class Player;
class Value;

class GameMapInvasions {
public:
    using Registry = std::map<std::string, std::shared_ptr<iso::IsoDisplayObject>>;

    explicit GameMapInvasions(GameMap& map) : map_(map) {}

    // Invade covers and invader markers by invader id, help-expel markers by
    // invader id + "_" + the helping friend's id, invaded-player markers by
    // invader id.
    Registry& isoInvadeCoverMap() { return invadeCovers_; }
    Registry& invaderMarkers() { return invaderMarkers_; }
    Registry& helpExpelMarkers() { return helpExpelMarkers_; }
    Registry& invadedPlayerMarkers() { return invadedPlayerMarkers_; }

    void clearHelpExpel(const std::string& invader, const std::string& helper, Player& player,
                        bool accept = false);
    void clearOneInvadedArea(const std::string& invader, Player& player, int type = 0);
    void clearBeInvadeUserMap(const Value& record);
    // The invasions of the shown map, as records; no invasion look is laid
    // from them yet.
    void initInvadedTile(const Value& /*records*/) {}

private:
    // Its cover and marker off the stage, the record off the list, the
    // area's tiles and their occupants no longer invaded.
    void clearArea(Value record, Player& player);
    void drop(Registry& registry, const std::string& key);

    GameMap& map_;
    Registry invadeCovers_, invaderMarkers_, helpExpelMarkers_, invadedPlayerMarkers_;
};

}  // namespace dvk
