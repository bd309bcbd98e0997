#pragma once
// The home map: the tile map of the game stage, with per-kind entity lists
// and server-id registries kept beside the base list, the free starting
// tile and the placement test of a dragged object, the world background on
// the floor background layer, and the land covers.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "game/view/iso/map/GameMapCovers.h"
#include "game/view/iso/map/GameMapInvasions.h"
#include "iso/GameWorldBackGround.h"
#include "iso/IsoStage.h"
#include "iso/Map.h"

namespace dvk {

class PlayerBuilding;
class PlayerPet;
class PlayerProp;
namespace iso {
class IsoSprite;
}

class GameMap final : public iso::Map {
public:
    using EntityPtr = std::shared_ptr<iso::IsoMapEntity>;
    using EntityList = std::vector<EntityPtr>;
    // Server id (item id for pets) to view.
    using Registry = std::unordered_map<int, EntityPtr>;

    explicit GameMap(iso::IsoStage* stage);
    ~GameMap() override;

    void addObject(const std::shared_ptr<iso::IsoMapEntity>& entity,
                   std::string_view layer = {}) override;
    // Leaves every list and its registry, then the engine's removal.
    bool removeMapObject(iso::IsoMapEntity* entity, bool dispose = true) override;
    // The engine's dispose, then empty lists and registries and no covers.
    void dispose() override;

    // --- lists (in the order added) and registries
    const EntityList& buildings() const { return buildings_; }
    const EntityList& props() const { return props_; }
    const EntityList& roadProps() const { return roadProps_; }
    const EntityList& wallProps() const { return wallProps_; }
    const EntityList& pets() const { return pets_; }
    const EntityList& garbages() const { return garbages_; }
    const Registry& buildingMap() const { return buildingMap_; }
    const Registry& propsMap() const { return propsMap_; }
    const Registry& petsMap() const { return petsMap_; }
    const Registry& garbagesMap() const { return garbagesMap_; }
    // Registers a listed view under its model's current server id (props
    // of every type); for the replies that bring the id.
    void pushContainDataid(iso::IsoMapEntity& entity);

    // --- lookups: by server id (text), by item id (registered views only)
    EntityPtr getBuildingById(std::string_view id) const;
    EntityPtr getPropById(std::string_view id) const;
    EntityPtr getPetById(std::string_view id) const;
    EntityPtr getGarbageById(std::string_view id) const;
    EntityList getBuildingByItemId(std::string_view itemid) const;
    EntityList getPropByItemId(std::string_view itemid) const;
    EntityList getGarbageByItemId(std::string_view itemid) const;
    // The view registered under a temporary id takes the new model and is
    // registered under the new model's id instead; none when no view is
    // registered under that id.
    EntityPtr updateBuildingByTempId(int tempId, std::shared_ptr<PlayerBuilding> model);
    EntityPtr updatePropByTempId(int tempId, std::shared_ptr<PlayerProp> model);
    EntityPtr updatePetByTempId(int tempId, std::shared_ptr<PlayerPet> model);
    // The listed view behind a raw entity pointer, or none.
    EntityPtr find(const iso::IsoMapEntity* entity) const;

    // --- placement
    // The first tile from (7, 7) on whose footprint is bought land free of
    // owners and upper occupants (then the tiles before (7, 7)); (10, 10)
    // when none is.
    GridPoint getIdleGridPoint(int width, int length) const;
    // Shows the footprint cover at the world point and answers whether the
    // entity may stand with its first tile on the grid point.
    bool addIsoMoveCover(iso::IsoMapEntity& entity, const iso::Pt3& world, const GridPoint& at);
    void hideIsoMoveCover();
    iso::IsoSprite* moveCover() const { return moveCover_.get(); }

    // The background under the map, made and drawn on first use, and put on
    // the floor background layer (again after the stage let it go).
    const std::shared_ptr<iso::GameWorldBackGround>& worldBackGround();
    void showWorldBackGround();
    const std::shared_ptr<iso::GameWorldBackGround>& expansionMask() const { return mask_; }

    // Entities placed through the map that stand on expanded land.
    std::vector<iso::IsoMapEntity*>& expandedIsoMapEntities() { return expanded_; }
    void noteExpandedEntity(iso::IsoMapEntity* entity) override;
    void removeExpandedIsoMapEntity(iso::IsoMapEntity* entity) {
        expanded_.erase(std::remove(expanded_.begin(), expanded_.end(), entity), expanded_.end());
    }

    // The invasion covers and markers, and the clearing of invaded areas.
    GameMapInvasions& invasions() { return invasions_; }

    // The land covers and the expansion state of the tiles.
    GameMapCovers& covers() { return *covers_; }
    // The world background under the map, then the layout pass.
    void createPlayerMapLayout(bool home = true) {
        showWorldBackGround();
        createPlayerExpansionMapLayout(home);
        if (isoStage()) isoStage()->markFloorSceneAsDirty();
    }
    void createPlayerExpansionMapLayout(bool home = true) {
        covers_->createPlayerExpansionMapLayout(home);
    }
    void clearPlayerExpansionMapLayout(const GridPoint& origin) {
        covers_->clearPlayerExpansionMapLayout(origin);
    }
    bool checkExpasioned(const GridPoint& origin) const { return covers_->checkExpasioned(origin); }
    void removeIsoExtendCover(iso::IsoExtendCover* cover) { covers_->removeIsoExtendCover(cover); }

protected:
    void initializeTiles() override;

private:
    void clearRegistries();
    bool cellFree(const iso::IsoMapEntity& entity, int x, int y) const;

    EntityList buildings_, props_, roadProps_, wallProps_, pets_, garbages_;
    Registry buildingMap_, propsMap_, petsMap_, garbagesMap_;
    std::shared_ptr<iso::IsoSprite> moveCover_;
    std::shared_ptr<iso::GameWorldBackGround> background_, mask_;
    std::vector<iso::IsoMapEntity*> expanded_;
    std::unique_ptr<GameMapCovers> covers_ = std::make_unique<GameMapCovers>(*this);
    GameMapInvasions invasions_{*this};
};

}  // namespace dvk
