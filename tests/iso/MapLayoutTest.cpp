/*
 * Drives a Map from layout XML given as a string and checks the tiles it builds, the events it
 * fires and the XML it writes back. An accepted layout becomes width * height tiles stored column
 * by column, so a tile's index is x * length + y. A refused one leaves no tiles and fires the
 * error event. The maps here are built with a null stage.
 */
#include <gtest/gtest.h>

#include "iso/IsoStage.h"
#include "iso/Map.h"
#include "iso/MapEvents.h"
#include "runtime/Log.h"

namespace dvk::iso {
namespace {

constexpr const char* kHome =
    R"(<Map title="QOV" width="24" height="24"><Camera x="0" y="0" zoom="1"/></Map>)";

struct Events {
    std::vector<std::string> seen;
    // The listeners capture this, so the object must stay in place while the map can still fire
    // events.
    void watch(Map& m) {
        for (const char* t : {MapLoadEvent::LOAD_COMPLETE, MapLoadEvent::UNLOAD,
                              MapLoadEvent::LAYOUT_LOAD_ERROR, kMapReadyEvent})
            m.addEventListener(t, [this](Event& e) { seen.push_back(e.type()); });
    }
};

TEST(MapLayout, TheHomeLayoutGivesItsTilesAndWritesItselfBack) {
    Map map(nullptr);
    Events ev;
    ev.watch(map);
    ASSERT_TRUE(map.initializeLayout(kHome));
    // The first layout on a new map fires no UNLOAD, and the ready event comes last.
    EXPECT_EQ(ev.seen, (std::vector<std::string>{MapLoadEvent::LOAD_COMPLETE, kMapReadyEvent}));
    EXPECT_EQ(map.size(), 576);
    EXPECT_EQ(map.getTileIndex(1, 0), 24);
    EXPECT_EQ(map.getTileIndex(0, 1), 1);
    EXPECT_EQ(map.getTileIndex(23, 23), 575);
    EXPECT_EQ(map.getTile(575)->gridX(), 23);
    // Without the bounds check (24, 0) would compute to 24 * 24 = 576, one past the last tile.
    EXPECT_EQ(map.getTileIndex(24, 0), -1);
    EXPECT_EQ(map.getTileIndex(0, -1), -1);
    EXPECT_EQ(map.getTileAt(-1, 3), nullptr);
    EXPECT_EQ(map.getTile(576), nullptr);
    EXPECT_EQ(map.getTile(-1), nullptr);
    EXPECT_TRUE(map.isOnEdge(0, 5));
    EXPECT_TRUE(map.isOnEdge(5, 23));
    EXPECT_FALSE(map.isOnEdge(5, 5));
    EXPECT_EQ(map.cameraX(), 0);
    EXPECT_EQ(map.avatarX(), 0);
    EXPECT_EQ(
        map.toXML(),
        R"(<Map title="QOV" width="24" height="24" tileset=""><Camera x="0" y="0" zoom="1"/></Map>)");
}

// Sizes are cut, not rounded: 3.9 becomes 3, and text that is no number becomes 0. The layout is
// still accepted, with 3 * 0 = 0 tiles. Cameras are written before avatars, whatever their order
// in the input.
TEST(MapLayout, CamerasThenAvatarsAreCopiedAndAttributesCutToIntegers) {
    Map map(nullptr);
    ASSERT_TRUE(map.initializeLayout(
        R"(<Map title="T" width="3.9" height="x" tileset="s"><Avatar x="4" y="5"/><Camera x="7" y="-2"/></Map>)"));
    EXPECT_EQ(map.gridWidth(), 3);
    EXPECT_EQ(map.gridLength(), 0);
    EXPECT_EQ(map.size(), 0);
    EXPECT_EQ(map.avatarY(), 5);
    EXPECT_EQ(map.cameraY(), -2);
    EXPECT_EQ(
        map.toXML(),
        R"(<Map title="T" width="3" height="0" tileset="s"><Camera x="7" y="-2"/><Avatar x="4" y="5"/></Map>)");
}

TEST(MapLayout, ALayoutWithoutASizeIsAnEmptyMap) {
    Map map(nullptr);
    ASSERT_TRUE(map.initializeLayout(R"(<Map title="QOV"/>)"));
    EXPECT_EQ(map.size(), 0);
    EXPECT_EQ(map.getTileAt(0, 0), nullptr);
    EXPECT_FALSE(map.isTileWalkable(0, 0));
}

TEST(MapLayout, OversizedOrBrokenLayoutsAreRefusedAndTheMapStaysEmpty) {
    struct Case {
        const char* xml;
        const char* mentions;
    };
    // A side of 200 is still accepted, as the last check of this test shows, while 201 is refused.
    // The second value is a word that the last logged line must contain.
    const Case cases[] = {
        {R"(<Map width="201" height="24"/>)", "width"},
        {R"(<Map width="24" height="100000000"/>)", "height"},
        {R"(<Map width="-3" height="24"/>)", "width"},
        {R"(<Map width="24")", "not XML"},
        {R"(<Layout width="24"/>)", "Map root"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xml);
        std::vector<std::string> lines;
        log::SinkHandle sink([&](log::Level, std::string_view l) { lines.emplace_back(l); });
        Map map(nullptr);
        Events ev;
        ev.watch(map);
        EXPECT_FALSE(map.initializeLayout(c.xml));
        EXPECT_EQ(ev.seen, std::vector<std::string>{MapLoadEvent::LAYOUT_LOAD_ERROR});
        EXPECT_EQ(map.size(), 0);
        ASSERT_FALSE(lines.empty());
        EXPECT_NE(lines.back().find(c.mentions), std::string::npos) << lines.back();
        // The empty map answers every query.
        EXPECT_EQ(map.getTileIndex(0, 0), -1);
        EXPECT_EQ(map.toXML(), R"(<Map title="" width="0" height="0" tileset=""/>)");
    }
    EXPECT_TRUE(readMapLayout(R"(<Map width="200" height="200"/>)").layout);
}

TEST(MapLayout, WideningKeepsTheOldTilesAndANewLayoutMakesAllTilesNew) {
    Map map(nullptr);
    ASSERT_TRUE(map.initializeLayout(kHome));
    Tile* corner = map.getTileAt(23, 23);
    corner->setExpaned(true);
    corner->setWalkWeight(2);
    // The index depends on the length, not the width, so going from 24 to 30 columns moves no
    // existing tile and (23, 23) keeps its object, state and index 575.
    map.setGridWidth(30);
    EXPECT_EQ(map.size(), 720);
    EXPECT_EQ(map.getTileAt(23, 23), corner);
    EXPECT_EQ(corner->index, 23 * 24 + 23);
    EXPECT_TRUE(corner->expaned());
    EXPECT_EQ(map.getTileAt(29, 23)->index, 29 * 24 + 23);
    map.setGridLength(20);  // a shorter map renumbers what is left
    EXPECT_EQ(map.size(), 600);
    // Columns are now 20 tiles long, so (1, 0) moves from index 24 to 20, and y = 23 is off the
    // map.
    EXPECT_EQ(map.getTileAt(1, 0)->index, 20);
    EXPECT_EQ(map.getTileAt(23, 23), nullptr);
    ASSERT_TRUE(map.initializeLayout(kHome));
    // The size is that of the first layout, but the tiles are new objects, so the state set on the
    // corner is gone.
    EXPECT_FALSE(map.getTileAt(23, 23)->expaned());
    EXPECT_EQ(map.getTileAt(23, 23)->walkWeight(), 0);
}

}  // namespace
}  // namespace dvk::iso
