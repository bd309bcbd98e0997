/*
 * Makes views directly over records, without a player or a stage. MapTestViews creates a record,
 * keeps it in its list, builds the view from a reference to it and sets the footprint by hand. A
 * MapTestViews object should therefore live at least as long as the views it made.
 */
#pragma once
// Views of the four kinds over in-memory records, for the home map's
// registry and placement tests; props answer a chosen prop type.

#include <memory>
#include <string>
#include <vector>

#include "game/model/player/PlayerBuilding.h"
#include "game/model/player/PlayerGarbage.h"
#include "game/model/player/PlayerPet.h"
#include "game/model/player/PlayerProp.h"
#include "iso/IsoBuilding.h"
#include "iso/IsoPet.h"
#include "iso/IsoProp.h"

namespace dvk::testing {

// The two kinds the home map tests make: a 1 by 1 mill and a wolf.
inline constexpr const char* kMapTestDatabase = R"(<dvk:database xmlns:dvk="urn:test">
<Group id="Building">
  <Building id="1" type="industry" total_construct_step="3" base_cache_key="Mill" grid="1_1"/>
</Group>
<Group id="Pet">
  <Pet id="9" base_cache_key="Wolf" defence_grid_width="0" grid="1_1"/>
</Group>
</dvk:database>)";

// Answers from the number passed in instead of the record's own kind, so a test can have any sort
// of prop without a database entry for it.
class TypedProp : public iso::IsoProp {
public:
    TypedProp(PlayerProp& record, int type) : IsoProp(record), type_(type) {}
    int type() const override { return type_; }
    // Types 1000 to 1999 are roads and 2000 upwards are walls: 1001 is a road that takes a pet,
    // 2001 a wall that does not, and 300 is neither.
    bool isRoad() const override { return type_ >= 1000 && type_ < 2000; }
    bool isWall() const override { return type_ >= 2000; }
    bool canPlacePet() const override { return isRoad(); }
    TileRole tileRole() const override {
        // Type 2 alone gets the sea role; roads and walls keep the ordinary prop role.
        return type_ == 2 ? TileRole::SeaProp : TileRole::PlayerProp;
    }

private:
    int type_;
};

class TestPet : public iso::IsoPet {
public:
    using IsoPet::IsoPet;
    TileRole tileRole() const override { return TileRole::PlayerPet; }
};

// Keeps the records alive beside the views made over them.
struct MapTestViews {
    // Held through the common base class, so one list can own records of the four kinds.
    std::vector<std::shared_ptr<AbstractGamePlayerAssectObject>> records;

    template <class R>
    std::shared_ptr<R> record(const std::string& itemid, int dataid, int x, int y) {
        auto r = std::make_shared<R>();
        r->setItemid(itemid);
        r->setDataid(dataid);
        r->setGridX(x);
        r->setGridY(y);
        records.push_back(r);
        return r;
    }
    std::shared_ptr<iso::IsoBuilding> building(const std::string& itemid, int dataid, int x = 0,
                                               int y = 0, int size = 1) {
        auto r = record<PlayerBuilding>(itemid, dataid, x, y);
        auto e = iso::IsoStaticEntity::create<iso::IsoBuilding>(*r);
        // The footprint is square and comes from the argument, not from the database grid: size 4
        // covers 16 tiles.
        e->setFootprint(size, size);
        return e;
    }
    std::shared_ptr<TypedProp> prop(const std::string& itemid, int dataid, int type, int x = 0,
                                    int y = 0) {
        auto r = record<PlayerProp>(itemid, dataid, x, y);
        auto e = iso::IsoStaticEntity::create<TypedProp>(*r, type);
        e->setFootprint(1, 1);
        return e;
    }
    std::shared_ptr<TestPet> pet(const std::string& itemid, int x = 0, int y = 0) {
        // Every pet gets the dataid -1, so pets made here cannot be told apart by id.
        auto r = record<PlayerPet>(itemid, -1, x, y);
        auto e = iso::IsoStaticEntity::create<TestPet>(*r);
        e->setFootprint(1, 1);
        return e;
    }
    std::shared_ptr<iso::IsoGarbage> garbage(const std::string& itemid, int dataid, int x = 0,
                                             int y = 0) {
        auto r = record<PlayerGarbage>(itemid, dataid, x, y);
        auto e = iso::IsoStaticEntity::create<iso::IsoGarbage>(*r);
        e->setFootprint(1, 1);
        return e;
    }
};

}  // namespace dvk::testing
