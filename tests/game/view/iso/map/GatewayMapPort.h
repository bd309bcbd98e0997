#pragma once
// The map port of the program for the tests that play against the gateway:
// the game controller lays out the home stage; the port answers the shown
// map's roads and walls, hands the quest start to the controller, and
// records the maps begun and the maps whose entities were made.

#include <string>
#include <vector>

#include "game/control/GameController.h"
#include "game/model/player/Player.h"
#include "game/services/IHomeMapService.h"
#include "game/view/iso/map/PlayerMapObjects.h"

namespace dvk::testing {

class GatewayMapPort : public IHomeMapService {
public:
    explicit GatewayMapPort(GameController& controller) : controller_(controller) {
        begun_ = controller.events().listen(GameController::AREA_SERVER_LOAD_COMPLETE,
                                            [this](Event&) { asked.push_back(uid()); });
        made_ = controller.managers().add(MapManagers::Place::MapQueues, MapManagers::Phase::Start,
                                          [this] { shown.push_back(uid()); });
    }
    ~GatewayMapPort() override { controller_.managers().remove(made_); }
    std::string controllerState() const override { return controller_.state(); }
    void goHome() override { controller_.goHome(); }
    void initQuest() override { controller_.initQuest(); }
    std::vector<MapObjectRefPtr> roadViews() const override {
        return controller_.objects().roadViews();
    }
    std::vector<MapObjectRefPtr> wallViews() const override {
        return controller_.objects().wallViews();
    }

    // The game uid of each player whose map was begun, and of each whose
    // entities were made, in order.
    std::vector<std::string> asked, shown;

private:
    std::string uid() const {
        return controller_.targetPlayer() ? controller_.targetPlayer()->gameuid : std::string();
    }

    GameController& controller_;
    ListenerHandle begun_;
    int made_ = 0;
};

}  // namespace dvk::testing
