#pragma once
// The map port of the program for the tests that play against the gateway:
// the built-in home on the game stage and the player's objects on it, with
// a record of the maps begun and laid out.

#include <functional>
#include <string>
#include <vector>

#include "game/control/GameController.h"
#include "game/view/iso/map/HomeMapLayout.h"
#include "game/model/InitialGameArea.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/IHomeMapService.h"
#include "game/view/iso/map/PlayerMapObjects.h"

namespace dvk::testing {

class GatewayMapPort : public IHomeMapService {
public:
    GatewayMapPort(HomeMapLayout& layout, PlayerMapObjects& objects)
        : layout_(layout), objects_(objects) {}
    std::string controllerState() const override { return GameController::getInstance().state(); }
    void clearMap() override {
        objects_.clear();
        layout_.clearManagersAndMap();
    }
    void layoutHome(Player& player, std::function<void(bool)> done) override {
        asked.push_back(player.gameuid);
        layout_.layout(InitialGameArea::layoutText(), std::move(done));
    }
    void createObjects(Player& player) override {
        objects_.create(player);
        shown.push_back(player.gameuid);
    }
    int addInitialRoadsAndWalls() override {
        const int n =
            objects_.addInitialRoadsAndWalls(GameObjectManager::getInstance().getWallRoadInInit());
        initialAdded += n;
        return n;
    }
    std::vector<MapObjectRefPtr> roadViews() const override { return objects_.roadViews(); }
    std::vector<MapObjectRefPtr> wallViews() const override { return objects_.wallViews(); }

    // The game uid of each player whose map was begun, and of each whose
    // objects were laid out, in order; the initial roads and walls placed.
    std::vector<std::string> asked, shown;
    int initialAdded = 0;

private:
    HomeMapLayout& layout_;
    PlayerMapObjects& objects_;
};

}  // namespace dvk::testing
