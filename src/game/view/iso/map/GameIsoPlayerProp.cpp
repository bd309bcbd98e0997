#include "game/view/iso/map/GameIsoPlayerProp.h"

#include "game/model/Prop.h"

namespace dvk {

GameIsoPlayerProp::GameIsoPlayerProp(std::shared_ptr<PlayerProp> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->prop());
    setActive(true);
}

MapObjectRef::Kind GameIsoPlayerProp::kind() const {
    if (isRoad()) return Kind::Road;
    if (isWall()) return Kind::Wall;
    return Kind::Decoration;
}

int GameIsoPlayerProp::type() const {
    const PlayerProp* m = modelPtr().get();
    const Prop* record = m ? m->prop() : nullptr;
    return record ? record->typeCode() : 0;
}

iso::IsoMapEntity::TileRole GameIsoPlayerProp::tileRole() const {
    return type() == 2 ? TileRole::SeaProp : TileRole::PlayerProp;
}

void GameIsoPlayerProp::changeSkin(int code) {
    showFrame(code - 1);
}

void GameIsoPlayerProp::removeModelFromPlayer(int dataid) {
    if (Player* p = activePlayer()) p->removePropByDataId(dataid);
}

}  // namespace dvk
