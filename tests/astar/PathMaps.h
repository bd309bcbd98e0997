#pragma once
// A path grid laid out as a 24 by 24 map whose blocked tiles are owned by an
// entity that cannot be walked through, so a search by the map's own
// walkability sees the grid's tile test.

#include <memory>

#include "../iso/TestEntities.h"
#include "PathGrids.h"
#include "iso/Map.h"

namespace dvk::testing {

struct PathMap {
    // Declared first, so the map lets go of its tiles before the wall goes.
    std::shared_ptr<iso::testing::TestEntity> wall = std::make_shared<iso::testing::TestEntity>(
        "Wall", iso::IsoMapEntity::TileRole::Plain, false);
    iso::Map map{nullptr};

    explicit PathMap(const PathGrid& grid) {
        map.initializeLayout(R"(<Map width="24" height="24"/>)");
        for (int x = 0; x < PathGrid::kSide; ++x)
            for (int y = 0; y < PathGrid::kSide; ++y)
                if (!grid.open(x, y)) map.getTileAt(x, y)->setOwner(wall.get());
    }
    PathMap(const PathMap&) = delete;
    PathMap& operator=(const PathMap&) = delete;
};

}  // namespace dvk::testing
