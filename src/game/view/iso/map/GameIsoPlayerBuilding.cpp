#include "game/view/iso/map/GameIsoPlayerBuilding.h"

#include "game/model/Building.h"
#include "game/view/effect/BuildingConstruct2x2.h"

namespace dvk {

GameIsoPlayerBuilding::GameIsoPlayerBuilding(std::shared_ptr<PlayerBuilding> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->building());
}

void GameIsoPlayerBuilding::upgrade() {
    setCacheKey(cacheKeyFor(*modelPtr()));
    initialize();
}

void GameIsoPlayerBuilding::showMoveEffect() {
    BuildingConstruct2x2::shared().playUnder(*this);
}

void GameIsoPlayerBuilding::removeModelFromPlayer(int dataid) {
    if (Player* p = activePlayer()) p->removeBuildingByDataId(dataid);
}

}  // namespace dvk
