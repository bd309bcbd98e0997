// The pet list bar over the generated art: regrouping by kind, paging six
// kinds to a page, the cells' counts and placing, opening and the badge;
// and a picture of the open bar.
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "Screenshot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/model/player/PlayerPet.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/MapConfig.h"
#include "game/view/components/shared/Image.h"
#include "game/view/gui/GuiPetListBar.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk::testing {
namespace {

// Builds nine kinds, each one grid cell in size. For k = 3 the id is 910103 and the cache key
// Pet3; shown() later cuts the first five characters off the id and is left with the 3.
std::string petDatabase() {
    std::string xml = R"(<dvk:database xmlns:dvk="urn:test"><Group id="Pet">)";
    for (int k = 1; k <= 9; ++k)
        xml += "<Pet id=\"91010" + std::to_string(k) + "\" base_cache_key=\"Pet" +
               std::to_string(k) + "\" grid=\"1_1\"/>";
    return xml + "</Group></dvk:database>";
}

// A home map that only records: it counts cursor clearings and keeps the views it is given, so
// that a case can look up which pet was chosen. It never changes a pet's grid position.
struct PlacingMap : IHomeMapService {
    int cursorClears = 0;
    std::vector<MapObjectRefPtr> added, moved;
    // The position is read through the pet on each call, so the view follows later changes. The
    // pet must be set before that; createPetView() does so before it hands the view out.
    struct View : MapObjectRef {
        std::shared_ptr<PlayerPet> pet;
        Kind kind() const override { return Kind::Pet; }
        std::shared_ptr<AbstractGamePlayerAssectObject> recordPtr() const override { return pet; }
        int gridX() const override { return pet->gridX(); }
        int gridY() const override { return pet->gridY(); }
    };
    void removeAllCursors() override { ++cursorClears; }
    MapObjectRefPtr createPetView(std::shared_ptr<PlayerPet> p) override {
        auto v = std::make_shared<View>();
        v->pet = std::move(p);
        return v;
    }
    void addObject(MapObjectRefPtr v) override { added.push_back(std::move(v)); }
    void onPetMove(MapObjectRefPtr v) override { moved.push_back(std::move(v)); }
};

class GuiPetListBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        AppConfig::text.populate("army=Army\n");
        // A failed load ends SetUp here, and the test framework then skips the case's body, so no
        // case runs without the kinds.
        auto r = GameObjectManager::getInstance().loadFromText(petDatabase(), "pets.xml");
        ASSERT_TRUE(r.ok) << r.error;
        context.setMap(&map);
        player = std::make_shared<Player>();
        player->gameuid = "1";
        GameObjectManager::getInstance().setActivePlayer(player);
        bar = GuiPetListBar::create();
        // No placement is really carried out. The watch keeps the callback that the bar passes in,
        // and the case calls it later with true for a pet set down or false for a cancelled
        // placement.
        bar->setPlacementWatch(
            [this](std::function<void(bool)> ended) { placementEnds.push_back(std::move(ended)); });
    }
    void TearDown() override {
        // The active player, the symbols and the texts are global and would otherwise carry over
        // into the next case.
        GameObjectManager::getInstance().setActivePlayer(nullptr);
        SymbolRegistry::global().clear();
        AppConfig::clear();
    }
    // `count` pets of kind k (1..9), the first `onMap` of them on the map.
    void give(int k, int count = 1, int onMap = 0) {
        for (int i = 0; i < count; ++i) {
            auto p = std::make_shared<PlayerPet>();
            p->setItemid("91010" + std::to_string(k));
            // The data id stays unique for up to 100 pets of a kind. give(1, 3, 1) makes the ids
            // 100, 101 and 102, the first at grid 5,5 and the other two at -1,-1, which stands for
            // off the map.
            p->setDataid(100 * k + i);
            p->setGridX(i < onMap ? 5 : -1);
            p->setGridY(i < onMap ? 5 : -1);
            player->addPets(p);
        }
    }
    // Hands the bar a list of the pets the player has at this moment, so it is called after the
    // give() calls it should cover.
    void fill() {
        std::vector<std::shared_ptr<PlayerPet>> pets(player->pets().begin(), player->pets().end());
        bar->setPetList(pets);
    }
    // The kinds the visible cells show, as "id:count".
    std::vector<std::string> shown() const {
        std::vector<std::string> out;
        for (const auto& c : bar->cells())
            if (c->visible() && c->entry())
                out.push_back(c->entry()->id.substr(5) + ":" + std::to_string(c->entry()->count));
        return out;
    }
    // The enabled page buttons, "1234" for all.
    std::string enabled() const {
        // b[1] is the digit in the part's name, so b3 and b4 enabled give "34".
        std::string out;
        for (const char* b : {"b1", "b2", "b3", "b4"})
            if (bar->part(b)->mouseEnabled()) out += b[1];
        return out;
    }

    // Declared first, so it exists before the other members are made and goes only after they are
    // destroyed.
    ScopedVirtualRuntime runtime;
    GameServices context;
    PlacingMap map;
    std::shared_ptr<Player> player;
    std::shared_ptr<GuiPetListBar> bar;
    std::vector<std::function<void(bool)>> placementEnds;
};

TEST_F(GuiPetListBarTest, PagesOfSixKinds) {
    struct Case {
        int kinds;
        std::string firstPage;
    };
    // Six kinds fill one page exactly and leave no page button enabled. The seventh makes a second
    // page, and only the two forward buttons come on.
    for (const Case& c : {Case{6, ""}, Case{7, "34"}, Case{8, "34"}}) {
        SCOPED_TRACE(c.kinds);
        // Without this the pets of the earlier rounds would add up, and by the third round kind 1
        // would show as "1:3".
        player->pets().clear();
        for (int k = 1; k <= c.kinds; ++k) give(k);
        fill();
        EXPECT_EQ(bar->kinds().size(), static_cast<std::size_t>(c.kinds));
        EXPECT_EQ(shown().size(), 6u);
        EXPECT_EQ(enabled(), c.firstPage);
    }
    // Eight kinds, listed from the last pet to the first.
    EXPECT_EQ(shown(), (std::vector<std::string>{"8:1", "7:1", "6:1", "5:1", "4:1", "3:1"}));
    bar->nextPage();
    EXPECT_EQ(shown(), (std::vector<std::string>{"2:1", "1:1"}));
    EXPECT_EQ(enabled(), "12");
    // lastPage() steps back to the page before; pageEnd() is the call that goes to the end.
    bar->lastPage();
    EXPECT_EQ(bar->firstIndex(), 0);
    EXPECT_EQ(enabled(), "34");
    // The end is a full page of the last six kinds, starting at index 8 - 6 = 2, whereas
    // nextPage() started at 6 and showed only two.
    bar->pageEnd();
    EXPECT_EQ(shown(), (std::vector<std::string>{"6:1", "5:1", "4:1", "3:1", "2:1", "1:1"}));
    EXPECT_EQ(enabled(), "12");
    // Six back from index 2 would be -4, so the step stops at 0.
    bar->lastPage();
    EXPECT_EQ(bar->firstIndex(), 0) << "the previous page from the last six is the first page";
    bar->pageStart();
    EXPECT_EQ(bar->firstIndex(), 0);
}

TEST_F(GuiPetListBarTest, APetChangeOnTheSecondPageBringsBackTheFirst) {
    for (int k = 1; k <= 8; ++k) give(k);
    fill();
    bar->nextPage();
    ASSERT_EQ(bar->firstIndex(), 6);
    auto ninth = std::make_shared<PlayerPet>();
    ninth->setItemid("910109");
    ninth->setGridX(-1);
    ninth->setGridY(-1);
    // The pet goes in through the manager and fill() is not called again, so the regrouping and
    // the return to index 0 are the bar's own answer to the change.
    GameObjectManager::getInstance().addUserPet(ninth);
    EXPECT_TRUE(bar->badge()->visible()) << "the new pet counts on the badge";
    EXPECT_EQ(bar->firstIndex(), 0);
    EXPECT_EQ(bar->kinds().size(), 9u);
    EXPECT_EQ(shown().front(), "9:1");
}

TEST_F(GuiPetListBarTest, ThreePetsOfOneKindWithOneOnTheMapPlaceOneAtATime) {
    give(1, 3, 1);
    fill();
    ASSERT_EQ(bar->kinds().size(), 1u);
    EXPECT_EQ(bar->kinds()[0].count, 3);
    // count takes in all three pets, deployCount only the two that are not on the map.
    EXPECT_EQ(bar->kinds()[0].deployCount, 2);
    auto cell = bar->cells()[0];
    auto* count = dynamic_cast<TextField*>(
        dynamic_cast<DisplayContainer*>(cell->art().get())->getChildByName("t2").get());
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text(), "3");
    EXPECT_EQ(
        cell->picture()->currentUrl(),
        MapConfig::fillTemplate(MapConfig::getInstance().getValue("petIcon_assets_url"), "Pet1"));

    cell->onCellClick();
    EXPECT_EQ(map.cursorClears, 1);
    ASSERT_EQ(map.moved.size(), 1u);
    // The lists hold shared pointers, so equality means that the very same view was added and then
    // moved, not two views of one pet.
    EXPECT_EQ(map.added, map.moved);
    EXPECT_EQ(map.moved[0]->gridX(), -1) << "a pet off the map was taken";
    ASSERT_EQ(placementEnds.size(), 1u);
    // The click alone does not settle the number; the placement that ends with true takes
    // deployCount from 2 to 1.
    placementEnds[0](true);
    EXPECT_EQ(bar->kinds()[0].deployCount, 1);

    cell->onCellClick();
    placementEnds[1](false);
    EXPECT_EQ(bar->kinds()[0].deployCount, 1) << "a cancelled placement places nothing";
}

TEST_F(GuiPetListBarTest, ACellWithNothingToPlaceDoesNothingAtAll) {
    // The only pet is already on the map, so nothing is left to deploy, and the click must not
    // even clear the cursors.
    give(2, 1, 1);
    fill();
    bar->cells()[0]->onCellClick();
    EXPECT_EQ(map.cursorClears, 0);
    EXPECT_TRUE(map.moved.empty());
}

TEST_F(GuiPetListBarTest, OpeningReleasesTheCountAndTheBadgeGoes) {
    EXPECT_FALSE(bar->badge()->visible());
    GameObjectManager::getInstance().updatePlayerUnreleasePetCount(2);
    EXPECT_TRUE(bar->badge()->visible());
    EXPECT_EQ(bar->status(), 0);
    // display() switches between closed, status 0, and open, status 1. Opening also sets the
    // manager's count of unreleased pets back to 0, which takes the badge away.
    bar->display();
    EXPECT_EQ(bar->status(), 1);
    EXPECT_DOUBLE_EQ(bar->x(), 0);
    EXPECT_EQ(GameObjectManager::getInstance().getPlayerUnreleasePetCount(), 0);
    EXPECT_FALSE(bar->badge()->visible());
    bar->display();
    EXPECT_EQ(bar->status(), 0);
    // Closed, the bar slides left until only its button is on show. A bar 300 wide with a button
    // 40 wide would stand at -260.
    EXPECT_DOUBLE_EQ(bar->x(), GuiPetListBar::buttonWidth - bar->width());
}

TEST_F(GuiPetListBarTest, TheOpenBarOnAPageOfKinds) {
    // The counts run through 1 to 3, so the first page, kinds 8 down to 3, shows 3, 2, 1, 3, 2, 1.
    for (int k = 1; k <= 8; ++k) give(k, k % 3 + 1);
    fill();
    bar->display();
    EXPECT_TRUE(matchesScreenshot(*bar, "pet_list_bar_open",
                                  {.width = 320, .height = 320, .background = 0xFF3A6B35}));
}

}  // namespace
}  // namespace dvk::testing
