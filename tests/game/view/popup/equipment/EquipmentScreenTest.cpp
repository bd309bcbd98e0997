// The equipment screen through the stage: opening on the first pet, the
// info area and stats, putting on and taking off by drag (released on the
// right and the wrong half) and by the info button, the batch sent at a pet
// switch and at the close, page points, a player without pets, and the
// tutorial lock.

#include "EquipmentScreenStage.h"

namespace dvk::test {
namespace {

using EquipmentScreen = EquipmentScreenStage;

// Of the two unworn weapons only 811001 fits corps 1, and the worn armour is kept out of the grid,
// so one entry remains.
TEST_F(EquipmentScreen, OpensOnTheFirstPetWithItsFittingPiecesAndStats) {
    addPiece(1, "811001");            // weapon, corps 1 and 2
    addPiece(2, "811002");            // weapon, corps 3 to 5: not for 910101
    addPiece(3, "812001", "910101");  // worn armour
    auto& s = open();
    EXPECT_EQ(s.selectedPet(), "910101");
    ASSERT_NE(gridCell(1), nullptr);
    EXPECT_EQ(gridCell(2), nullptr);
    EXPECT_EQ(s.getCurrentEquipmentArray().size(), 1u);
    // The worn piece is shown: corps line, value + bonus, the take-off label.
    ASSERT_TRUE(s.infoEntry());
    EXPECT_EQ(s.infoEntry()->dataid, 3);
    EXPECT_EQ(s.fieldText("e2"), "All corps");
    // 812001 has value 25 and quality 1 doubles it to 50; strengthen 0 adds the "+0".
    EXPECT_EQ(s.fieldText("e6"), "50+0");
    EXPECT_EQ(s.infoButton()->getChild<TextField>("ButtonText")->text(), "Take off");
    // Armour: the pet's armour + the piece's bonus; no weapon, so attack alone.
    EXPECT_EQ(s.statText("info5"), "20+50");
    EXPECT_EQ(s.statText("info4"), "0");
    EXPECT_EQ(s.statText("info3").find('+'), std::string::npos);
    // The selection frame is a child of the chosen pet's cell, so an index other than -1 shows
    // that this cell is marked.
    EXPECT_NE(petCell("910101")->body()->getChildIndex(s.getCRect("910101").get()), -1);
    EXPECT_EQ(std::count(published.begin(), published.end(), "equipmentCloseButton"), 1);
}

// Switches from a pet with one worn piece to one with nothing to show. The armour belongs to
// 910101, so neither the grid nor the slots of 940101 may show it, and what the first pet left in
// the info area must go.
TEST_F(EquipmentScreen, APetWithNothingToShowEmptiesTheInfoFrameAndHidesNoSlotName) {
    addPiece(1, "812001", "910101");
    auto& s = open();
    ASSERT_TRUE(s.infoEntry());
    EXPECT_TRUE(s.framePicture()->visible());
    EXPECT_FALSE(s.slotClip(1)->getChild<DisplayObject>("slotName")->visible())
        << "the worn armour covers its slot's name";
    click(centre(*petCell("940101")->body()));
    EXPECT_EQ(s.selectedPet(), "940101");
    EXPECT_FALSE(s.infoEntry());
    EXPECT_FALSE(s.framePicture()->visible()) << "no picture of the last pet's piece";
    EXPECT_TRUE(s.slotClip(1)->getChild<DisplayObject>("slotName")->visible());
}

// Follows one drag through all its stages: the first move creates the floating image, the release
// over the pet's half changes the wearer, the grid and the slot at once, and the command waits for
// the close.
TEST_F(EquipmentScreen, APieceDraggedOntoThePetHalfIsWornAndSentOnceAtTheClose) {
    addPiece(1, "811001");
    auto& s = open();
    ASSERT_NE(gridCell(1), nullptr);
    const Point from = centre(*gridCell(1)->body());
    press(from);
    stage.injectMouseMove(from.x - 30, from.y - 20);
    // The drag image floats in the cursor layer, the picture glows.
    ASSERT_EQ(cursorLayer->numChildren(), 1);
    EXPECT_TRUE(EquipmentPanel::cloneIcon());
    EXPECT_FALSE(gridCell(1)->picture()->filters().empty());
    stage.injectMouseMove(petHalf().x, petHalf().y);
    release(petHalf());
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    EXPECT_FALSE(EquipmentPanel::cloneIcon());
    EXPECT_EQ(wearer(1), "910101");
    EXPECT_EQ(s.getCurrentEquipmentArray().size(), 0u);
    // An empty slot has two children; the third is the picture of the worn piece.
    EXPECT_EQ(s.slotClip(0)->numChildren(), 3);
    EXPECT_TRUE(s.userChanged());
    // The quest report goes out with the change itself, ahead of the batch.
    EXPECT_EQ(quests, std::vector<std::string>{"TianJiaZhuanBei|910101|1|report"});
    EXPECT_TRUE(switchovers().empty());
    s.close();
    EXPECT_EQ(switchovers(), std::vector<std::string>{"- | | 1:910101"});
    EXPECT_FALSE(s.batchPending());
}

// A drag counts only if it ends on the other half: a grid piece on the pet's side, a worn piece on
// the grid's side. Otherwise the drag image goes away and the wearer stays as it was.
TEST_F(EquipmentScreen, DragsReleasedOnTheWrongHalfChangeNothing) {
    addPiece(1, "811001");
    addPiece(2, "812001", "910101");
    auto& s = open();
    // A grid piece released over the grid's own half.
    const Point cell = centre(*gridCell(1)->body());
    drag(cell, {cell.x + 40, cell.y + 90});
    EXPECT_EQ(wearer(1), "0");
    // A worn piece released over the pet's half.
    drag(slotCentre(1), {slotCentre(1).x + 60, slotCentre(1).y + 10});
    EXPECT_EQ(wearer(2), "910101");
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    EXPECT_FALSE(s.cloneIcon());
    // A press and release without a move only shows the piece.
    click(centre(*gridCell(1)->body()));
    EXPECT_EQ(s.infoEntry()->dataid, 1);
    EXPECT_EQ(wearer(1), "0");
    EXPECT_TRUE(quests.empty());
    // The slots match their state at opening, so even the close has nothing to send.
    s.close();
    EXPECT_TRUE(switchovers().empty());
}

// The opposite way to the drag onto the pet: the piece goes back to wearer "0", returns to the
// grid and stays in the info area as an unworn piece.
TEST_F(EquipmentScreen, ASlotDragReleasedOnAGridCellTakesThePieceOff) {
    addPiece(2, "812001", "910101");
    auto& s = open();
    ASSERT_EQ(s.slotClip(1)->numChildren(), 3);
    ASSERT_NE(emptyGridCell(), nullptr);
    press(slotCentre(1));
    // Five units of movement are enough to start the drag and create the image.
    stage.injectMouseMove(slotCentre(1).x + 5, slotCentre(1).y);
    EXPECT_TRUE(s.cloneIcon());
    const Point drop = centre(*emptyGridCell()->body());
    stage.injectMouseMove(drop.x, drop.y);
    release(drop);
    EXPECT_EQ(wearer(2), "0");
    EXPECT_FALSE(s.cloneIcon());
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    EXPECT_EQ(s.slotClip(1)->numChildren(), 2);
    EXPECT_NE(gridCell(2), nullptr);
    EXPECT_EQ(s.infoEntry()->petitemid, "0");
    s.close();
    // The id stands on the old side alone, since no piece took its place.
    EXPECT_EQ(switchovers(), std::vector<std::string>{"- | 2 |"});
}

// Each case starts from the same three pieces and checks what is sent over its whole course. A
// batch compares a pet's slots with their state at the start, so steps that cancel out leave no
// command.
TEST_F(EquipmentScreen, TheBatchPerPet) {
    struct Case {
        const char* name;
        std::function<void(EquipmentScreen&)> steps;
        std::vector<std::string> sent;
    };
    const Case cases[] = {
        {"on and off again sends nothing",
         [](EquipmentScreen& t) {
             t.click(t.centre(*t.gridCell(1)->body()));
             // The click put piece 1 into the info area. The same button then puts it on and, as
             // it is now worn, takes it off again.
             t.screen().clickeqinfo();
             t.screen().clickeqinfo();
             t.screen().close();
         },
         {}},
        {"A to B to A sends nothing",
         [](EquipmentScreen& t) {
             // Piece 3 pushes piece 2 out of the armour slot and the next line brings piece 2
             // back, so the slot ends as it began.
             t.screen().setIdAndChange(EquipmentPopup::GearEntry{"812001", "0", 3, 0});
             t.screen().setIdAndChange(EquipmentPopup::GearEntry{"812001", "0", 2, 0});
             t.screen().close();
         },
         {}},
        {"changes on A, then B, then the close",
         [](EquipmentScreen& t) {
             t.screen().setIdAndChange(EquipmentPopup::GearEntry{"811001", "0", 1, 0});
             // The switch sends the first batch. Its leading id is the pet being opened, 940101,
             // while its pair names the pet that was dressed, 910101.
             t.click(t.centre(*t.petCell("940101")->body()));
             EXPECT_EQ(t.screen().selectedPet(), "940101");
             t.screen().setIdAndChange(EquipmentPopup::GearEntry{"812001", "0", 3, 0});
             t.screen().close();
         },
         {"940101 | | 1:910101", "- | | 3:940101"}},
        {"a swap in one slot",
         [](EquipmentScreen& t) {
             t.screen().setIdAndChange(EquipmentPopup::GearEntry{"812001", "0", 3, 0});
             t.screen().close();
         },
         {"- | 2 | 3:910101"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        player->equipment().clear();
        addPiece(1, "811001");
        addPiece(2, "812001", "910101");
        // Quality 2 sets it apart from piece 2. With equal quality and strengthen the swap would
        // leave the model alone, as the identical-piece test shows.
        addPiece(3, "812001", "0", 2);
        // The record runs on through the whole test, so it is emptied to keep one case's commands
        // out of the next.
        proxy->sent.clear();
        open();
        c.steps(*this);
        EXPECT_EQ(switchovers(), c.sent);
        PopupManager::instance().closeAll();
    }
}

// Both pieces share item, quality and strengthen, so a swap would gain nothing and the worn one
// stays. The quest report is still made, but the unchanged slots give no batch.
TEST_F(EquipmentScreen, AnIdenticalPieceLeavesTheModelButStillReports) {
    addPiece(2, "812001", "910101");
    addPiece(3, "812001");
    auto& s = open();
    s.setIdAndChange(EquipmentPopup::GearEntry{"812001", "0", 3, 0});
    EXPECT_EQ(wearer(2), "910101");
    EXPECT_EQ(wearer(3), "0");
    EXPECT_EQ(quests, std::vector<std::string>{"TianJiaZhuanBei|910101|1|report"});
    s.close();
    EXPECT_TRUE(switchovers().empty());
}

// The batch has to be built while 910101 is still selected; built later, it would set the new
// pet's slots against the old pet's snapshot.
TEST_F(EquipmentScreen, APetSwitchSendsThePendingBatchBeforeTheSelectionChanges) {
    addPiece(1, "811001");
    auto& s = open();
    s.setIdAndChange(EquipmentPopup::GearEntry{"811001", "0", 1, 0});
    // A call naming another pet (the tutorial's openEquipment) must not
    // replace the pending snapshot unsent.
    s.changeTab("940101", "", false);
    EXPECT_EQ(switchovers(), std::vector<std::string>{"940101 | | 1:910101"});
    EXPECT_EQ(s.selectedPet(), "940101");
    EXPECT_NE(petCell("940101")->body()->getChildIndex(s.getCRect("940101").get()), -1);
    s.close();
    // Still one command: the switch used up the batch and nothing changed on 940101 afterwards.
    EXPECT_EQ(switchovers().size(), 1u);
}

// Eight pieces fill one page, which shows no points at all; the ninth opens a second page and
// brings two.
TEST_F(EquipmentScreen, PagePointsFollowTheGridPages) {
    for (int n : {8, 9}) {
        SCOPED_TRACE(n);
        player->equipment().clear();
        for (int i = 0; i < n; ++i) addPiece(10 + i, "813001");
        auto& s = open();
        const int points = s.pagePoints()->numChildren();
        EXPECT_EQ(points, n == 9 ? 2 : 0);
        if (points == 2) {
            auto first = std::dynamic_pointer_cast<Clip>(s.pagePoints()->getChildAt(0));
            auto second = std::dynamic_pointer_cast<Clip>(s.pagePoints()->getChildAt(1));
            // Frame 1 marks the current page and frame 2 the others.
            EXPECT_EQ(first->currentFrame(), 1);
            EXPECT_EQ(second->currentFrame(), 2);
            // The index counts from 0, so this shows the second page. The clips fetched above are
            // checked again, so the points must change frame in place and not be rebuilt.
            s.gearList()->changePageIndex(1);
            EXPECT_EQ(first->currentFrame(), 2);
            EXPECT_EQ(second->currentFrame(), 1);
        }
        PopupManager::instance().closeAll();
    }
}

// With no pet there is nothing to fit pieces to, so the grid stays empty although the player owns
// 812001. The info button must then do nothing, as it has no entry to act on.
TEST_F(EquipmentScreen, APlayerWithoutPetsSeesAnEmptyScreen) {
    player->pets().clear();
    addPiece(1, "812001");
    auto& s = open();
    EXPECT_EQ(s.selectedPet(), "");
    EXPECT_EQ(s.getCurrentEquipmentArray().size(), 0u);
    EXPECT_EQ(gridCell(1), nullptr);
    EXPECT_EQ(s.pagePoints()->numChildren(), 0);
    EXPECT_FALSE(s.infoEntry());
    EXPECT_EQ(s.statText("info1"), "");
    s.clickeqinfo();
    EXPECT_TRUE(quests.empty());
    s.close();
    EXPECT_TRUE(switchovers().empty());
}

// The tutorial moves on three times: at opening, at the first change and at the close that
// follows. Until the change, canChangeTab is false and close() leaves the popup on the stage.
TEST_F(EquipmentScreen, TheTutorialOpensOnPet940101WithTheCloseButtonInertUntilAChange) {
    // Must be set before open(), because the choice of pet and the lock are made while the screen
    // opens.
    ports.inHelpingForNewUser = [] { return true; };
    addPiece(2, "812001");
    auto& s = open();
    EXPECT_EQ(s.selectedPet(), "940101");
    EXPECT_FALSE(s.canChangeTab);
    EXPECT_EQ(nextSteps, 1);
    s.close();
    EXPECT_NE(s.stage(), nullptr);
    s.clickeqinfo();  // puts 812001 on
    EXPECT_EQ(wearer(2), "940101");
    EXPECT_TRUE(s.canChangeTab);
    EXPECT_EQ(nextSteps, 2);
    s.close();
    EXPECT_EQ(nextSteps, 3);
    EXPECT_EQ(switchovers(), std::vector<std::string>{"- | | 2:940101"});
}

}  // namespace
}  // namespace dvk::test
