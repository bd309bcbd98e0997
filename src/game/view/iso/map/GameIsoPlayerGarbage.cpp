#include "game/view/iso/map/GameIsoPlayerGarbage.h"

#include "game/model/Garbage.h"

namespace dvk {

GameIsoPlayerGarbage::GameIsoPlayerGarbage(std::shared_ptr<PlayerGarbage> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->garbage());
}

void GameIsoPlayerGarbage::removeModelFromPlayer(int dataid) {
    if (Player* p = activePlayer()) p->removeGarbageByDataId(dataid);
}

}  // namespace dvk
