#pragma once
// The home map: the tile map of the game stage, with per-kind entity lists
// kept beside the base list, the world background on the floor
// background layer, and the land covers.

#include <memory>
#include <vector>

#include "game/control/GameMapCovers.h"
#include "iso/GameWorldBackGround.h"
#include "iso/Map.h"

namespace dvk {

class GameMap : public iso::Map {
public:
    explicit GameMap(iso::IsoStage* stage);

    void addObject(const std::shared_ptr<iso::IsoMapEntity>& entity,
                   std::string_view layer = {}) override;
    bool removeMapObject(iso::IsoMapEntity* entity, bool dispose = true) override;
    void dispose() override;

    // The background under the map, made and drawn on first use, and put on
    // the floor background layer (again after the stage let it go).
    const std::shared_ptr<iso::GameWorldBackGround>& worldBackGround();
    void showWorldBackGround();
    const std::shared_ptr<iso::GameWorldBackGround>& expansionMask() const { return mask_; }

    // Entities placed through the map that stand on expanded land.
    std::vector<iso::IsoMapEntity*>& expandedIsoMapEntities() { return expanded_; }
    void noteExpandedEntity(iso::IsoMapEntity* entity) override;

    // The land covers and the expansion state of the tiles.
    GameMapCovers& covers() { return *covers_; }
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
    std::shared_ptr<iso::GameWorldBackGround> background_, mask_;
    std::vector<iso::IsoMapEntity*> expanded_;
    std::unique_ptr<GameMapCovers> covers_ = std::make_unique<GameMapCovers>(*this);
};

}  // namespace dvk
