#pragma once
// What the views of the player's objects share: each takes its footprint
// from its record's "grid", keeps its model's tile in step with its own, is
// a map object the commands can reach, and on realyToDestry takes its model
// out of the player's list of its kind.

#include <memory>

#include "game/model/AbstractStaticMapObject.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/MapObjectRef.h"
#include "iso/IsoStaticEntity.h"

namespace dvk {

// The map-object port over the entity.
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
    void setGridPoint(const GridPoint& p) override {
        if (model_) {
            model_->setGridX(p.x);
            model_->setGridY(p.y);
        }
        Entity::setGridPoint(p);
    }

private:
    std::shared_ptr<Model> model_;
};

inline void takeFootprint(iso::IsoStaticEntity& view, const AbstractStaticMapObject* record) {
    if (record) view.setFootprint(record->iso_width, record->iso_length);
}

inline Player* activePlayer() {
    return GameObjectManager::getInstance().activePlayer();
}

}  // namespace dvk
