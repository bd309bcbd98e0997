#pragma once
// The views of the player's objects on the home map: a building, a prop
// (decoration, road or wall), a pet and a piece of garbage. Each takes its
// footprint from its record's "grid", keeps its model's tile in step with
// its own, is a map object the commands can reach, and on realyToDestry
// takes its model out of the player's list of its kind.

#include <memory>

#include "game/services/MapObjectRef.h"
#include "iso/IsoBuilding.h"
#include "iso/IsoPet.h"
#include "iso/IsoProp.h"

namespace dvk {

class PlayerBuilding;
class PlayerGarbage;
class PlayerPet;
class PlayerProp;

// What the four views share: the map-object port over the entity.
template <class Entity, class Model>
class GameIsoPlayerView : public Entity, public MapObjectRef {
public:
    explicit GameIsoPlayerView(std::shared_ptr<Model> model)
        : Entity(*model), model_(std::move(model)) {}
    std::shared_ptr<AbstractGamePlayerAssectObject> recordPtr() const override { return model_; }
    const std::shared_ptr<Model>& modelPtr() const { return model_; }
    int gridX() const override { return Entity::gridX(); }
    int gridY() const override { return Entity::gridY(); }
    void setFootprint(int width, int length) override { Entity::setFootprint(width, length); }
    // The model follows the view's tile.
    void setGridPoint(const GridPoint& p) override;

private:
    std::shared_ptr<Model> model_;
};

class GameIsoPlayerBuilding : public GameIsoPlayerView<iso::IsoBuilding, PlayerBuilding> {
public:
    explicit GameIsoPlayerBuilding(std::shared_ptr<PlayerBuilding> model);
    Kind kind() const override { return Kind::Building; }
    void upgrade() override;

protected:
    void removeModelFromPlayer(int dataid) override;
};

class GameIsoPlayerProp : public GameIsoPlayerView<iso::IsoProp, PlayerProp> {
public:
    explicit GameIsoPlayerProp(std::shared_ptr<PlayerProp> model);
    Kind kind() const override;
    int type() const override;
    bool isRoad() const override { return type() >= 1000 && type() < 2000; }
    bool isWall() const override { return type() >= 2000; }
    bool canPlacePet() const override { return isRoad(); }
    TileRole tileRole() const override;
    // Shows frame code - 1 of the skin.
    void changeSkin(int code) override;

protected:
    void removeModelFromPlayer(int dataid) override;
};

class GameIsoPlayerPet : public GameIsoPlayerView<iso::IsoPet, PlayerPet> {
public:
    explicit GameIsoPlayerPet(std::shared_ptr<PlayerPet> model);
    Kind kind() const override { return Kind::Pet; }
    TileRole tileRole() const override { return TileRole::PlayerPet; }
};

class GameIsoPlayerGarbage : public GameIsoPlayerView<iso::IsoGarbage, PlayerGarbage> {
public:
    explicit GameIsoPlayerGarbage(std::shared_ptr<PlayerGarbage> model);
    Kind kind() const override { return Kind::Garbage; }

protected:
    void removeModelFromPlayer(int dataid) override;
};

}  // namespace dvk
