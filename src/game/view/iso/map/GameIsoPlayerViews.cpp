/*
 * Builds the map views of the player's buildings, props, pets and garbage over their models. A
 * constructor passes the model to the shared template base, then copies the record's width and
 * length into the view's footprint. Moving a view writes the tile to the model as well as to the
 * entity. A prop's type code decides its kind and tile role, and removal by data id goes through
 * the active player, doing nothing when there is none.
 */
#include "game/view/iso/map/GameIsoPlayerViews.h"

#include "game/model/Building.h"
#include "game/model/Garbage.h"
#include "game/model/Pet.h"
#include "game/model/Prop.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"

namespace dvk {

namespace {

void takeFootprint(iso::IsoStaticEntity& view, const AbstractStaticMapObject* record) {
    if (record) view.setFootprint(record->iso_width, record->iso_length);
}

Player* activePlayer() {
    return GameObjectManager::getInstance().activePlayer();
}

}  // namespace

template <class Entity, class Model>
void GameIsoPlayerView<Entity, Model>::setGridPoint(const GridPoint& p) {
    // The model takes the tile first, so it already holds the new position while the entity's own
    // setGridPoint runs. A view without a model just moves.
    if (model_) {
        model_->setGridX(p.x);
        model_->setGridY(p.y);
    }
    Entity::setGridPoint(p);
}

template class GameIsoPlayerView<iso::IsoBuilding, PlayerBuilding>;
template class GameIsoPlayerView<iso::IsoProp, PlayerProp>;
template class GameIsoPlayerView<iso::IsoPet, PlayerPet>;
template class GameIsoPlayerView<iso::IsoGarbage, PlayerGarbage>;

GameIsoPlayerBuilding::GameIsoPlayerBuilding(std::shared_ptr<PlayerBuilding> model)
    : GameIsoPlayerView(std::move(model)) {
    // The parameter has been moved from by now, so the record is read through modelPtr(). A null
    // record leaves the footprint as it was.
    takeFootprint(*this, modelPtr()->building());
}

void GameIsoPlayerBuilding::upgrade() {
    // The key is derived again from the model's present state and has to be in place before
    // initialize() runs.
    setCacheKey(cacheKeyFor(*modelPtr()));
    initialize();
}

void GameIsoPlayerBuilding::removeModelFromPlayer(int dataid) {
    if (Player* p = activePlayer()) p->removeBuildingByDataId(dataid);
}

GameIsoPlayerProp::GameIsoPlayerProp(std::shared_ptr<PlayerProp> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->prop());
    setActive(true);
}

MapObjectRef::Kind GameIsoPlayerProp::kind() const {
    // Type 1500 gives Road, 2000 gives Wall and 300 gives Decoration. A prop without a record has
    // type 0 and so counts as a decoration.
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
    // Codes count from 1 and frames from 0, so code 3 shows frame 2.
    showFrame(code - 1);
}

void GameIsoPlayerProp::removeModelFromPlayer(int dataid) {
    if (Player* p = activePlayer()) p->removePropByDataId(dataid);
}

GameIsoPlayerPet::GameIsoPlayerPet(std::shared_ptr<PlayerPet> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->pet());
}

GameIsoPlayerGarbage::GameIsoPlayerGarbage(std::shared_ptr<PlayerGarbage> model)
    : GameIsoPlayerView(std::move(model)) {
    takeFootprint(*this, modelPtr()->garbage());
}

void GameIsoPlayerGarbage::removeModelFromPlayer(int dataid) {
    if (Player* p = activePlayer()) p->removeGarbageByDataId(dataid);
}

}  // namespace dvk
