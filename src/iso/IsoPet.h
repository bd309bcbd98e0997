#pragma once
// A pet of the player standing on the map. Besides its footprint it marks
// the tiles it defends (a ring of the record's defence width around it) and
// remembers them, so that moving or removing it takes back only its own
// marks.

#include <vector>

#include "iso/IsoAssetEntity.h"

namespace dvk {
class PlayerPet;
}

namespace dvk::iso {

class IsoPet : public IsoAssetEntity {
public:
    explicit IsoPet(PlayerPet& record);
    static std::string cacheKeyFor(const PlayerPet& record);

    int level() const;
    // A new level changes the key's level part, the record and the skin.
    void setLevel(int level);

    bool isBuildable() const override { return false; }
    bool isPet() const override { return true; }
    void setMapTileOwnership() override;
    void clearTiles() override;
    const std::vector<Tile*>& ringTiles() const { return ring_; }
    std::string toXMLElement() const;
    void dispose() override;

protected:
    const char* assetUrlKey() const override { return "pet_assets_url"; }
    std::string xmlName() const override { return "Pet"; }

private:
    void setDefenderRelationShip();
    PlayerPet* pet_;
    std::vector<Tile*> ring_;
};

}  // namespace dvk::iso
