/*
 * Reads building types, owned counts and grid sizes for the map commands. Missing data gives a
 * neutral answer instead of an error: an empty string without a building record, 0 without an
 * active player, 1 x 1 for an unreadable grid.
 */
#include "game/business/MapCommandHelpers.h"

#include "game/model/Building.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"

namespace dvk::mapcmd {

std::string buildingType(const PlayerBuilding& b) {
    const Building* rec = b.building();
    return rec ? rec->itemtype : std::string();
}

std::string buildingName(const PlayerBuilding& b) {
    const Building* rec = b.building();
    return rec ? rec->name : std::string();
}

int playerBuildingsOfKind(const std::string& itemId) {
    Player* p = GameObjectManager::getInstance().activePlayer();
    return p ? static_cast<int>(p->getPlayerBuidlingByItemId(itemId, 1).size()) : 0;
}

int playerPets() {
    Player* p = GameObjectManager::getInstance().activePlayer();
    return p ? static_cast<int>(p->pets().size()) : 0;
}

int playerPetsOfKind(const std::string& itemId) {
    Player* p = GameObjectManager::getInstance().activePlayer();
    return p ? static_cast<int>(p->getPlayerPetByItemId(itemId).size()) : 0;
}

// "3_2" gives 3 and 2, while "0_4" gives 1 and 4, since each side is raised to at least 1.
void parseGrid(const std::string& grid, int& width, int& length) {
    width = length = 1;
    auto sep = grid.find('_');
    if (sep == std::string::npos) return;
    try {
        width = std::max(1, std::stoi(grid.substr(0, sep)));
        length = std::max(1, std::stoi(grid.substr(sep + 1)));
    } catch (...) {
        // With "3_x" the width is already 3 when the second stoi throws, so both are set back.
        width = length = 1;
    }
}

}  // namespace dvk::mapcmd
