#pragma once
// A building of the player on the map. Its skin key shows the shared
// construction site of its size while it is built (once the server knows
// it), else its own art at its level.

#include <string>

#include "iso/IsoAssetEntity.h"

namespace dvk {
class PlayerBuilding;
}

namespace dvk::iso {

class IsoBuilding : public IsoAssetEntity {
public:
    explicit IsoBuilding(PlayerBuilding& record);

    // The key rules: step s of t, the server id, the building type, the
    // record's level, facing F and base name B; empty when the building
    // shows no skin while built.
    static std::string cacheKeyFor(int s, int t, int dataid, const std::string& type, int level,
                                   const std::string& F, const std::string& B);
    static std::string cacheKeyFor(const PlayerBuilding& record);

    PlayerBuilding* building() const { return building_; }
    int construct_step() const;
    // Stores the step and shows its skin; the tiles stay.
    void setConstruct_step(int step);
    int level() const { return 0; }

    int walkWeight() const override { return 1; }
    bool isBuildable() const override { return false; }
    std::string toXMLElement() const;
    void dispose() override;

protected:
    const char* assetUrlKey() const override { return "building_assets_url"; }
    std::string xmlName() const override { return "Building"; }

private:
    PlayerBuilding* building_;
};

}  // namespace dvk::iso
