/*
 * Checks how a Map element is read into a MapLayout and written back as text, first for the layout
 * InitialGameArea supplies and then for layouts given as literal strings.
 * InitialGameArea::initialize() parses the document that xml() hands out, and a MapLayout is built
 * either from that root node or by MapLayout::fromText(). The round trips compare whole strings,
 * so attribute order and child order are part of what is tested.
 */
#include <gtest/gtest.h>

#include "game/model/InitialGameArea.h"
#include "game/model/MapLayout.h"

namespace dvk {
namespace {

TEST(HomeLayout, TheBuiltInLayoutIsAnEmpty24By24Map) {
    InitialGameArea::initialize();
    const pugi::xml_document* xml = InitialGameArea::xml();
    ASSERT_NE(xml, nullptr);
    pugi::xml_node map = xml->document_element();
    EXPECT_STREQ(map.name(), "Map");
    EXPECT_STREQ(map.attribute("title").value(), "QOV");
    MapLayout layout(map);
    EXPECT_EQ(layout.width(), 24);
    EXPECT_EQ(layout.height(), 24);
    EXPECT_EQ(layout.width() * layout.height(), 576);
    EXPECT_TRUE(layout.hasCamera());
    EXPECT_FALSE(layout.hasAvatar());
    // Without an Avatar element the coordinate still reads 0, so only hasAvatar() tells a missing
    // avatar from one standing at 0.
    EXPECT_EQ(layout.avatarX(), 0);
    EXPECT_EQ(layout.cameraY(), 0);
    // Initializing again parses afresh.
    InitialGameArea::initialize();
    EXPECT_NE(InitialGameArea::xml(), nullptr);
}

TEST(HomeLayout, WritingBackKeepsTheCameraAndAddsAnEmptyTileset) {
    auto layout = MapLayout::fromText(InitialGameArea::layoutText());
    ASSERT_TRUE(layout);
    EXPECT_EQ(
        layout->toText(24, 24),
        R"(<Map title="QOV" width="24" height="24" tileset=""><Camera x="0" y="0" zoom="1"/></Map>)");
}

TEST(HomeLayout, LayoutsWithAvatarTilesetAndMissingSizes) {
    auto full = MapLayout::fromText(
        R"(<Map title="t" width="10" height="8" tileset="grass"><Avatar x="3" y="4"/><Camera x="5" y="-6" zoom="2"/></Map>)");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->tileset(), "grass");
    EXPECT_EQ(full->cameraX(), 5);
    EXPECT_EQ(full->cameraY(), -6);
    EXPECT_EQ(full->avatarX(), 3);
    EXPECT_EQ(full->avatarY(), 4);
    // The writer puts Camera before Avatar and takes the current grid size.
    EXPECT_EQ(
        full->toText(12, 9),
        R"(<Map title="t" width="12" height="9" tileset="grass"><Camera x="5" y="-6" zoom="2"/>)"
        R"(<Avatar x="3" y="4"/></Map>)");
    MapLayout copy = *full;
    EXPECT_EQ(copy.avatarY(), 4);

    auto bare = MapLayout::fromText(R"(<Map title="none"/>)");
    ASSERT_TRUE(bare);
    // A missing size reads as 0 and does not make fromText() fail; only text that cannot be
    // parsed, as below, gives an empty result.
    EXPECT_EQ(bare->width(), 0);
    EXPECT_EQ(bare->height(), 0);
    EXPECT_EQ(bare->cameraX(), 0);
    EXPECT_FALSE(MapLayout::fromText("<Map"));
}

}  // namespace
}  // namespace dvk
