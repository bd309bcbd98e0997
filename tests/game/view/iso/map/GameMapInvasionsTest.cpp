// Clearing an invaded area: the record leaves the player's list, its cover
// and markers leave the stage, the 5 x 5 tiles and their occupants are no
// longer invaded.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "MapTestViews.h"
#include "game/view/iso/GameIsoStage.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "iso/IsoStageConstants.h"
#include "iso/Tile.h"
#include "runtime/Value.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk {
namespace {

// Starts from a 24 x 24 map with every tile invaded and checks how far each clearing call reaches.
// SetUp() files two invasions in the player's list and puts one building inside the first area and
// one just outside it. The tests put sprites on the stage, file them in the marker maps of
// invasions(), and then look at the list, the maps, the layers and the tiles after the call.
// Markers are keyed by invader id, those of a help request by invader and helper, as in "8_12".
Value invasion(const char* invader, const char* helper, int x, int y) {
    return Value::object(
        {{"invadegameuid", invader}, {"helpgameuid", helper}, {"iso_x", x}, {"iso_y", y}});
}

class GameMapInvasionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(testing::kMapTestDatabase));
        GameObjectManager::getInstance().init(doc);
        ASSERT_TRUE(map().initializeLayout(R"(<Map width="24" height="24"/>)"));
        // The null entry stays in the list throughout: it counts in the sizes, so 3 means both
        // invasions are there, and it puts them at indexes 1 and 2.
        player.user_beinvade =
            Value::array({Value(nullptr), invasion("7", "0", 4, 4), invasion("8", "12", 15, 15)});
        // Flags more than the two areas, so that a clearing that reaches too far shows as well as
        // one that falls short.
        for (int x = 0; x < 24; ++x)
            for (int y = 0; y < 24; ++y) map().getTileAt(x, y)->isInvaded = true;
        mill = views.building("1", 1, 6, 6);
        map().addObject(mill);
        mill->setInvadingUser("7");
        // The area from (4, 4) covers 4 to 8 on both axes, so (9, 9) is the first tile past its
        // corner. Both buildings name invader 7, which leaves their position as the only
        // difference.
        outside = views.building("1", 2, 9, 9);
        map().addObject(outside);
        outside->setInvadingUser("7");
    }
    GameMap& map() { return stage->gameMap(); }
    // Only places the sprite on the stage; the caller files it in a marker map. A clearing
    // therefore has two places to remove it from.
    std::shared_ptr<iso::IsoSprite> marker(const char* layer) {
        auto m = std::make_shared<iso::IsoSprite>();
        stage->addObject(m, layer);
        return m;
    }

    std::shared_ptr<GameIsoStage> stage = std::make_shared<GameIsoStage>(1024, 768);
    testing::MapTestViews views;
    Player player;
    std::shared_ptr<iso::IsoMapEntity> mill, outside;
};

TEST_F(GameMapInvasionsTest, AnInvaderLeavingClearsHisAreaOnly) {
    auto& inv = map().invasions();
    auto cover = marker(iso::IsoStageConstants::INVADE_COVER_SCENE);
    inv.isoInvadeCoverMap()["7"] = cover;
    inv.invaderMarkers()["7"] = marker(iso::IsoStageConstants::OVERLAY_SCENE);

    inv.clearOneInvadedArea("9", player);  // nobody of that id: nothing
    EXPECT_EQ(player.user_beinvade.size(), 3u);

    inv.clearOneInvadedArea("7", player);
    EXPECT_EQ(player.user_beinvade.size(), 2u);
    // With 7 gone, 8 moves down from index 2 to 1, behind the null.
    EXPECT_EQ(player.user_beinvade[1]["invadegameuid"].toString(), "8");
    EXPECT_TRUE(inv.isoInvadeCoverMap().empty());
    EXPECT_TRUE(inv.invaderMarkers().empty());
    EXPECT_FALSE(stage->invadeCoverScene()->contains(cover.get()));
    for (int x = 0; x < 24; ++x)
        for (int y = 0; y < 24; ++y) {
            // The upper bounds are exclusive, 4 + 5 = 9: tile (8, 8) is cleared and (9, 9) is not.
            const bool inArea = x >= 4 && x < 9 && y >= 4 && y < 9;
            ASSERT_EQ(map().getTileAt(x, y)->isInvaded, !inArea) << x << ", " << y;
        }
    EXPECT_FALSE(mill->isInvaded());
    EXPECT_TRUE(outside->isInvaded());
}

TEST_F(GameMapInvasionsTest, AnAnsweredHelpToExpelDropsItsMarkerAndClearsOnAccept) {
    struct Case {
        const char* what;
        const char* helper;
        bool marker, accept;
        const char* helpAfter;
        std::size_t recordsAfter;
    };
    // The record of invader 8 names helper 12. A different helper changes nothing, even on accept.
    // For helper 12, accepting removes the record with or without a marker, while the helper id
    // goes back to "0" only where a marker was found.
    const std::vector<Case> cases = {
        {"another helper", "13", true, true, "12", 3},
        {"refused, with a marker", "12", true, false, "0", 3},
        {"accepted, no marker", "12", false, true, "12", 2},
        {"accepted, with a marker", "12", true, true, "0", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        map().dispose();
        // Rebuilds map, player list and buildings for each row, since an accepted row removes a
        // record and clears tiles.
        SetUp();
        // Taken before the call, because an accepted row removes the entry from the list. It
        // shares its contents with that entry, so a helper id reset there is seen here.
        Value record = player.user_beinvade[2];
        auto& markers = map().invasions().helpExpelMarkers();
        // The first row expects its marker to remain, and the row without a marker needs an empty
        // map.
        markers.clear();
        if (c.marker) markers["8_12"] = marker(iso::IsoStageConstants::OVERLAY_SCENE);
        map().invasions().clearHelpExpel("8", c.helper, player, c.accept);
        EXPECT_EQ(record["helpgameuid"].toString(), c.helpAfter);
        EXPECT_EQ(player.user_beinvade.size(), c.recordsAfter);
        EXPECT_EQ(map().getTileAt(15, 15)->isInvaded, c.recordsAfter == 3);
        EXPECT_EQ(markers.empty(), !c.marker || std::string(c.helper) == "12");
    }
}

TEST_F(GameMapInvasionsTest, TheInvadedPlayerMarkerGoesByInvader) {
    auto& markers = map().invasions().invadedPlayerMarkers();
    auto m = marker(iso::IsoStageConstants::OVERLAY_SCENE);
    markers["8"] = m;
    // Invader 7 has no marker here, so the one of 8 must remain. The zero position and helper play
    // no part in the match.
    map().invasions().clearBeInvadeUserMap(invasion("7", "0", 0, 0));
    EXPECT_EQ(markers.size(), 1u);
    map().invasions().clearBeInvadeUserMap(invasion("8", "0", 0, 0));
    EXPECT_TRUE(markers.empty());
    EXPECT_FALSE(stage->overlayScene()->contains(m.get()));
}

}  // namespace
}  // namespace dvk
