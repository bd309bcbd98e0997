/*
 * Entities whose answers to the tile rules are fixed by constructor arguments and public fields,
 * so a test decides exactly what a tile gets to see. Drivability and pet placement both follow
 * from the PlayerProp role, while walkability and weight are given apart from it. The factories
 * return shared pointers; tiles are handed raw ones, so the caller keeps the entity alive while a
 * tile refers to it.
 */
#pragma once
// Map entities of the kinds the tile rules tell apart, for tests.

#include <string>

#include "iso/IsoMapEntity.h"

namespace dvk::iso::testing {

class TestEntity : public IsoMapEntity {
public:
    explicit TestEntity(std::string key, TileRole role = TileRole::Plain, bool walkable = true,
                        int weight = 0)
        : role_(role), walkable_(walkable), weight_(weight) {
        setCacheKey(std::move(key));
    }
    TileRole tileRole() const override { return role_; }
    bool canPlacePet() const override { return role_ == TileRole::PlayerProp; }
    bool isWalkable() const override { return walkable_; }
    bool isBuildable() const override { return false; }
    bool isDrivable() const override { return role_ == TileRole::PlayerProp; }
    int walkWeight() const override { return weight_; }
    bool isStaticEntity() const override { return staticEntity; }
    bool isGarbage() const override { return garbage; }
    void dispose() override {
        // Counted before the base call, so a second disposal shows as 2.
        ++disposals;
        IsoMapEntity::dispose();
    }
    bool staticEntity = false, garbage = false;
    int disposals = 0;

private:
    TileRole role_;
    bool walkable_;
    int weight_;
};

inline std::shared_ptr<TestEntity> road() {
    return std::make_shared<TestEntity>("Road_1_SW", IsoMapEntity::TileRole::PlayerProp);
}
inline std::shared_ptr<TestEntity> pet(std::string key = "Pet_1") {
    return std::make_shared<TestEntity>(std::move(key), IsoMapEntity::TileRole::PlayerPet);
}
inline std::shared_ptr<TestEntity> building() {
    // Unwalkable with weight 1, so a tile it owns differs from an empty one in both.
    return std::make_shared<TestEntity>("Building_2_2_1_SW", IsoMapEntity::TileRole::Plain, false,
                                        1);
}

}  // namespace dvk::iso::testing
