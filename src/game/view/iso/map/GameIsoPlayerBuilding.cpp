#include "game/view/iso/map/GameIsoPlayerBuilding.h"

#include "game/model/Building.h"

namespace dvk {

GameIsoPlayerBuilding::GameIsoPlayerBuilding(std::shared_ptr<PlayerBuilding> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->building());
}

void GameIsoPlayerBuilding::upgrade() {
    setCacheKey(cacheKeyFor(*modelPtr()));
    initialize();
}

void GameIsoPlayerBuilding::removeModelFromPlayer(int dataid) {
    if (Player* p = activePlayer()) p->removeBuildingByDataId(dataid);
}

}  // namespace dvk
