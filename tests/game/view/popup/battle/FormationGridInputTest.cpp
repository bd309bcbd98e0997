// The formation grid and the pet list through the stage: a double press
// within 300 ms takes a pet out, a press without a move changes nothing, a
// drag moves or swaps, a release in the left third of the stage takes the
// pet out, a release over a locked cell or beside the grid leaves it, and a
// pet dragged from the list onto an occupied cell sends the occupant out.

#include "FormationEditorStage.h"
#include "game/view/popup/battle/DefaultPet.h"

namespace dvk::test {
namespace {

using FormationGridInput = FormationEditorStage;

// The limit is exclusive: a gap of 299 ms still takes the pet out, one of 300 ms no longer does.
// The gap is set on the runtime's clock, so both sides of the limit can be hit exactly.
TEST_F(FormationGridInput, TwoPressesWithin300msTakeThePetOutAndSlowerOnesDoNot) {
    struct Case {
        double gapMs;
        const char* after;
    } cases[] = {{120, "0,0,0,0,920101,0,0,0,0"},
                 {299, "0,0,0,0,920101,0,0,0,0"},
                 {300, "910101,0,0,0,920101,0,0,0,0"},
                 {800, "910101,0,0,0,920101,0,0,0,0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.gapMs);
        open();
        ASSERT_EQ(pet("910101")->status(), PlayerPet::STATUS_IN_FORMATION);
        ASSERT_NE(listEntry("910101"), nullptr);
        EXPECT_EQ(listEntry("910101")->mark()->text(), "In formation");
        // A long pause comes before the first press, so that it cannot pair up with the last press
        // of the case before and count as the second of two.
        runtime.clock().advance(1000);
        press(cellCentre(0));
        release(cellCentre(0));
        runtime.clock().advance(c.gapMs);
        press(cellCentre(0));
        release(cellCentre(0));
        frames(1);
        EXPECT_EQ(cells(), c.after);
        // Searching backwards from position 0 can match only at the very start, so this asks
        // whether cell 0 reads 0: true for "0,0,0,0,920101,...", false for "910101,0,...", where
        // the first "0," comes later.
        const bool out = std::string(c.after).rfind("0,", 0) == 0;
        EXPECT_EQ(pet("910101")->status(),
                  out ? PlayerPet::STATUS_AVAILABLE : PlayerPet::STATUS_IN_FORMATION);
        EXPECT_EQ(listEntry("910101")->mark()->text(), out ? "" : "In formation");
        EXPECT_EQ(cursorLayer->numChildren(), 0);
        // Each row counts on starting with 910101 in cell 0 and 920101 in cell 4, so nothing of
        // this round may reach the next one.
        PopupManager::instance().closeAll();
        resetDefault();
        proxy->sent.clear();
    }
}

TEST_F(FormationGridInput, APressAndReleaseWithoutAMoveChangesNothing) {
    open();
    runtime.clock().advance(1000);
    press(cellCentre(4));
    release(cellCentre(4));
    EXPECT_EQ(cells(), "910101,0,0,0,920101,0,0,0,0");
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    EXPECT_FALSE(editor().prePetDictionay()[4]->dragging());
}

TEST_F(FormationGridInput, ADraggedPetFollowsThePointerAndLandsWhereItsPictureIsCentred) {
    open();
    runtime.clock().advance(1000);
    const Point from = cellCentre(0), to = cellCentre(4);
    press(from);
    stage.injectMouseMove(from.x + 40, from.y + 30);
    ASSERT_EQ(cursorLayer->numChildren(), 1);
    auto snapshot = cursorLayer->getChildAt(0);
    // Centred on the pointer at the size the picture has on screen.
    EXPECT_NEAR(centre(*snapshot).x, from.x + 40, 1);
    EXPECT_NEAR(centre(*snapshot).y, from.y + 30, 1);
    // The cell's picture and the snapshot hang under different parents, so both are measured
    // against the same nullptr target before their widths are compared.
    const Rect picture = editor().prePetDictionay()[0]->icon()->getBounds(nullptr);
    EXPECT_NEAR(snapshot->getBounds(nullptr).width, picture.width, 1);
    stage.injectMouseMove(to.x, to.y);
    EXPECT_NEAR(centre(*snapshot).x, to.x, 1);
    release(to);
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    // Onto the other pet: the two swap.
    EXPECT_EQ(cells(), "920101,0,0,0,910101,0,0,0,0");
    // The swap has to move the player's own pet records and not only the kinds in the text, so the
    // cells are compared with the pets themselves.
    EXPECT_EQ(editor().prePetDictionay()[0]->playerPet(), pet("920101"));
    EXPECT_EQ(editor().prePetDictionay()[4]->playerPet(), pet("910101"));
}

TEST_F(FormationGridInput, WhereAReleaseEndsADragFromTheGrid) {
    struct Case {
        const char* label;
        // A function and not a point, because the cells have a place on the stage only while the
        // editor is open; the loop calls it after open().
        std::function<Point()> to;
        const char* after;
    } cases[] = {
        {"left third of the stage",
         [this] {
             // One pixel inside the limit: on a stage 1200 wide the third ends at 400 and the
             // release comes at 399.
             return Point{stage.stageWidth() / 3.0 - 1, 400};
         },
         "0,0,0,0,920101,0,0,0,0"},
        {"a locked cell", [this] { return cellCentre(8); }, "910101,0,0,0,920101,0,0,0,0"},
        {"a cell outside the formation", [this] { return cellCentre(2); },
         "910101,0,0,0,920101,0,0,0,0"},
        {"beside the grid",
         [this] {
             // Close to the right edge, far from the left third, so that only missing the grid
             // decides the outcome.
             return Point{stage.stageWidth() - 5.0, 950};
         },
         "910101,0,0,0,920101,0,0,0,0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        open();
        runtime.clock().advance(1000);
        drag(cellCentre(0), c.to());
        EXPECT_EQ(cells(), c.after);
        EXPECT_EQ(cursorLayer->numChildren(), 0);
        PopupManager::instance().closeAll();
        resetDefault();
    }
}

TEST_F(FormationGridInput, APetFromTheListOntoAnOccupiedCellSendsTheOccupantOut) {
    open();
    petBattleIconPanel* entry = listEntry("930102");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->mark()->text(), "");
    // Cell 4 holds 920101 at this point. A pet from the list has no cell to trade, so the occupant
    // becomes available instead of swapping as it does in a drag between two cells.
    drag(centre(*entry->hitArea()), cellCentre(4));
    EXPECT_EQ(cells(), "910101,0,0,0,930102,0,0,0,0");
    EXPECT_EQ(pet("920101")->status(), PlayerPet::STATUS_AVAILABLE);
    EXPECT_EQ(pet("930102")->status(), PlayerPet::STATUS_IN_FORMATION);
    EXPECT_EQ(listEntry("930102")->mark()->text(), "In formation");
    EXPECT_EQ(quests, std::vector<std::string>{"FanZhiShiBing|930102|1|report"});
    // Over a locked cell the list's pet is refused and nothing is reported.
    drag(centre(*listEntry("940101")->hitArea()), cellCentre(8));
    EXPECT_EQ(cells(), "910101,0,0,0,930102,0,0,0,0");
    EXPECT_EQ(quests.size(), 1u);
}

// The cell is built by hand with its own host and hung under the root without opening the editor.
// Its pet stays available throughout, whereas a pet in the editor's grid is marked as in
// formation.
TEST_F(FormationGridInput, ADisplayOnlyPetCellLetsItsPictureFollowAndChangesNothing) {
    FormationScreenHost host;
    host.root = root.get();
    host.cursorLayer = cursorLayer.get();
    host.stageWidth = stage.stageWidth();
    auto cell = std::make_shared<DefaultPet>(host);
    cell->setPosition(900, 200);
    root->addChild(cell);
    EXPECT_FALSE(cell->visible());
    cell->setPlayerPet(pet("910101"));
    ASSERT_TRUE(cell->visible());
    EXPECT_EQ(pet("910101")->status(), PlayerPet::STATUS_AVAILABLE);
    const Point from = centre(*cell);
    press(from);
    stage.injectMouseMove(from.x - 200, from.y + 50);
    ASSERT_EQ(cursorLayer->numChildren(), 1);
    EXPECT_NEAR(centre(*cursorLayer->getChildAt(0)).x, from.x - 200, 1);
    release(Point{from.x - 200, from.y + 50});
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    EXPECT_EQ(cell->playerPet(), pet("910101"));
    EXPECT_EQ(pet("910101")->status(), PlayerPet::STATUS_AVAILABLE);
    // Without a pet the cell hides itself, which is also how it starts out.
    cell->setPlayerPet(nullptr);
    EXPECT_FALSE(cell->visible());
}

}  // namespace
}  // namespace dvk::test
