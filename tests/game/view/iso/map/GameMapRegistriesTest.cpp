// The home map's lists and server-id registries: what each kind is filed
// under, the lookups, the registration when a reply brings the id, and the
// removal.
#include <gtest/gtest.h>

#include <algorithm>
#include <pugixml.hpp>

#include "MapTestViews.h"
#include "game/view/iso/map/GameMap.h"
#include "game/model/player/GameObjectManager.h"

namespace dvk {
namespace {

// Checks how a map files its views: one list per kind, extra lists for roads and walls, and
// registries keyed by server id that the lookups by id and by item id read. Adding a view lists it
// and, if the rules for its kind allow, registers it; a view without an id yet is registered
// later, once its record has one. Removal, a new layout and disposal must undo both filings
// together, or a lookup would still hand out a view that has left the map.
class GameMapRegistriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_string(testing::kMapTestDatabase));
        GameObjectManager::getInstance().init(doc);
        ASSERT_TRUE(map.initializeLayout(R"(<Map width="24" height="24"/>)"));
    }
    static bool holds(const GameMap::EntityList& list, const iso::IsoMapEntity* e) {
        // Views are compared by address, because two views of the same item are still different
        // entries.
        return std::any_of(list.begin(), list.end(), [e](const auto& p) { return p.get() == e; });
    }

    // The map is built on a null pointer instead of a stage, since these tests look only at its
    // lists and registries.
    GameMap map{nullptr};
    testing::MapTestViews views;
};

TEST_F(GameMapRegistriesTest, EachKindIsListedAndRegisteredByItsRules) {
    struct Case {
        const char* what;
        std::shared_ptr<iso::IsoMapEntity> view;
        // These point at the map's own containers, so they can be stored before anything is added
        // and read afterwards with the views in them.
        const GameMap::EntityList* list;
        const GameMap::Registry* registry;
        int key;  // -1: not registered
        bool road, wall;
    };
    // Being listed does not imply being registered. The building with id -1, the garbage with id 0
    // and the sea prop, despite its id 15, all stay out of the registries. The pet is given no
    // separate server id and is registered under its item id, 9.
    const std::vector<Case> cases = {
        {"building", views.building("1", 11, 1, 1), &map.buildings(), &map.buildingMap(), 11, false,
         false},
        {"new building", views.building("1", -1, 2, 2), &map.buildings(), &map.buildingMap(), -1,
         false, false},
        {"decoration", views.prop("5", 12, 300, 3, 3), &map.props(), &map.propsMap(), 12, false,
         false},
        {"road", views.prop("6", 13, 1001, 4, 4), &map.props(), &map.propsMap(), 13, true, false},
        {"wall", views.prop("7", 14, 2001, 5, 5), &map.props(), &map.propsMap(), 14, false, true},
        {"sea prop", views.prop("8", 15, 2, 6, 6), &map.props(), &map.propsMap(), -1, false, false},
        {"pet", views.pet("9", 7, 7), &map.pets(), &map.petsMap(), 9, false, false},
        {"garbage", views.garbage("3", 16, 8, 8), &map.garbages(), &map.garbagesMap(), 16, false,
         false},
        {"new garbage", views.garbage("3", 0, 9, 9), &map.garbages(), &map.garbagesMap(), -1, false,
         false},
    };
    // All views go in before the first check, so each one is also checked against interference
    // from the others.
    for (const auto& c : cases) map.addObject(c.view);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(holds(*c.list, c.view.get()));
        EXPECT_EQ(holds(map.roadProps(), c.view.get()), c.road);
        EXPECT_EQ(holds(map.wallProps(), c.view.get()), c.wall);
        if (c.key > 0) {
            // The assertion comes first because at() throws on a missing key, which would end the
            // test without naming the failed check.
            ASSERT_TRUE(c.registry->count(c.key));
            EXPECT_EQ(c.registry->at(c.key), c.view);
        } else {
            // The whole registry is searched by value, since a view filed under -1, 0 or some
            // other stray key would be just as wrong.
            for (const auto& [k, v] : *c.registry) EXPECT_NE(v, c.view);
        }
        EXPECT_TRUE(map.find(c.view.get()));
    }
    EXPECT_EQ(map.buildings().size(), 2u);
    // Decoration, road, wall and sea prop make four: the road and wall lists are additions to the
    // prop list, not replacements for it.
    EXPECT_EQ(map.props().size(), 4u);
    EXPECT_EQ(map.objects().size(), cases.size());
    map.addObject(nullptr);
    EXPECT_EQ(map.objects().size(), cases.size());
    // A listed view is not filed twice.
    map.addObject(cases[0].view);
    EXPECT_EQ(map.buildings().size(), 2u);
}

TEST_F(GameMapRegistriesTest, LookupsByServerIdAndItemIdFindOnlyRegisteredViews) {
    auto a = views.building("1", 21), b = views.building("1", 22, 1, 1),
         fresh = views.building("1", -1, 2, 2);
    auto road = views.prop("6", 31, 1001, 3, 3);
    auto pet = views.pet("9", 4, 4);
    auto junk = views.garbage("3", 41, 5, 5);
    for (const auto& v :
         std::vector<std::shared_ptr<iso::IsoMapEntity>>{a, b, fresh, road, pet, junk})
        map.addObject(v);

    struct Case {
        const char* id;
        std::shared_ptr<iso::IsoMapEntity> building, prop, pet, garbage;
    };
    // Each id is put to all four lookups, so an id found in the wrong registry shows up too. "-1"
    // must not reach the fresh building, and text that is not a whole number, or no text, answers
    // null.
    const std::vector<Case> cases = {
        {"21", a, nullptr, nullptr, nullptr},       {"22", b, nullptr, nullptr, nullptr},
        {"31", nullptr, road, nullptr, nullptr},    {"9", nullptr, nullptr, pet, nullptr},
        {"41", nullptr, nullptr, nullptr, junk},    {"-1", nullptr, nullptr, nullptr, nullptr},
        {"2x", nullptr, nullptr, nullptr, nullptr}, {"", nullptr, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(map.getBuildingById(c.id), c.building);
        EXPECT_EQ(map.getPropById(c.id), c.prop);
        EXPECT_EQ(map.getPetById(c.id), c.pet);
        EXPECT_EQ(map.getGarbageById(c.id), c.garbage);
    }
    // The building bought a moment ago has no id yet and is not found.
    auto mills = map.getBuildingByItemId("1");
    // Three buildings of item 1 are on the map, but the lookup by item id reads registered views
    // only, so the one with id -1 is left out.
    ASSERT_EQ(mills.size(), 2u);
    EXPECT_TRUE(holds(mills, a.get()) && holds(mills, b.get()));
    EXPECT_EQ(map.getPropByItemId("6").size(), 1u);
    EXPECT_EQ(map.getGarbageByItemId("3").size(), 1u);
    // Item 6 is on the map as a road, which is a prop, so the building lookup must not return it.
    EXPECT_TRUE(map.getBuildingByItemId("6").empty());
}

TEST_F(GameMapRegistriesTest, RepliesRegisterNewViewsAndPetsOfAKindShareOneEntry) {
    auto sea = views.prop("8", 15, 2, 1, 1);
    map.addObject(sea);
    EXPECT_FALSE(map.getPropById("15"));
    // The purchase reply registers props of every type.
    map.pushContainDataid(*sea);
    EXPECT_EQ(map.getPropById("15"), sea);

    auto bought = views.building("1", -1, 2, 2);
    map.addObject(bought);
    // The record needs its id before the call below, which registers the view under the id it
    // carries at that moment. When the view was added the id was still -1.
    static_cast<iso::IsoAssetEntity&>(*bought).record()->setDataid(50);
    map.pushContainDataid(*bought);
    EXPECT_EQ(map.getBuildingById("50"), bought);

    auto first = views.pet("9", 3, 3), second = views.pet("9", 4, 4);
    map.addObject(first);
    map.addObject(second);
    EXPECT_EQ(map.pets().size(), 2u);
    EXPECT_EQ(map.petsMap().size(), 1u);
    // Both pets have key 9, so the second replaces the first in the registry while the list keeps
    // both.
    EXPECT_EQ(map.getPetById("9"), second);
    // The earlier pet's removal leaves the later one registered.
    EXPECT_TRUE(map.removeMapObject(first.get()));
    EXPECT_EQ(map.getPetById("9"), second);

    // A view that is not on the map is not registered.
    auto stray = views.garbage("3", 60);
    // The garbage has a usable id, 60, but was never added. Registering it would let a lookup
    // return a view that the map does not hold.
    map.pushContainDataid(*stray);
    EXPECT_FALSE(map.getGarbageById("60"));
}

TEST_F(GameMapRegistriesTest, RemovingUndoesTheFilingAndASecondRemovalAnswersFalse) {
    auto road = views.prop("6", 13, 1001, 1, 1);
    auto wall = views.prop("7", 14, 2001, 2, 2);
    auto mill = views.building("1", 11, 3, 3);
    for (const auto& v : std::vector<std::shared_ptr<iso::IsoMapEntity>>{road, wall, mill})
        map.addObject(v);
    EXPECT_TRUE(map.removeMapObject(road.get()));
    EXPECT_FALSE(holds(map.props(), road.get()));
    EXPECT_FALSE(holds(map.roadProps(), road.get()));
    EXPECT_FALSE(map.getPropById("13"));
    EXPECT_EQ(map.getPropById("14"), wall);
    EXPECT_EQ(map.props().size(), 1u);
    // Removing twice must be harmless: the answer is false and the wall, still listed, is not
    // disturbed.
    EXPECT_FALSE(map.removeMapObject(road.get()));
    EXPECT_EQ(map.props().size(), 1u);
    EXPECT_EQ(map.wallProps().size(), 1u);

    // A new layout starts with empty lists and registries.
    ASSERT_TRUE(map.initializeLayout(R"(<Map width="24" height="24"/>)"));
    EXPECT_TRUE(map.buildings().empty() && map.props().empty() && map.wallProps().empty());
    EXPECT_TRUE(map.buildingMap().empty() && map.propsMap().empty());
}

TEST_F(GameMapRegistriesTest, DisposeEmptiesTheListsAndRegistries) {
    map.addObject(views.building("1", 11, 1, 1));
    map.addObject(views.pet("9", 2, 2));
    map.addObject(views.garbage("3", 16, 3, 3));
    map.dispose();
    EXPECT_TRUE(map.objects().empty());
    EXPECT_TRUE(map.buildings().empty() && map.pets().empty() && map.garbages().empty());
    EXPECT_TRUE(map.buildingMap().empty() && map.petsMap().empty() && map.garbagesMap().empty());
}

}  // namespace
}  // namespace dvk
