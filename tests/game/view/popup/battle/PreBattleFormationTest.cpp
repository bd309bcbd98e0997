// The pre-battle formation popup through the stage: opened by the formations
// port in mode 2 on the default formation, the idle pets by kind in pages of
// eight, drops from the list (several pets of a kind, the occupant back to
// the list), the auto-save mark and the save at closing, the formation
// choices' pages and markers, locks from the record, the upgrade price and
// the enable button.

#include "PreBattleFormationStage.h"
#include "RealTutorial.h"
#include "runtime/Log.h"

namespace dvk::test {
namespace {

using PreBattleFormation = PreBattleFormationStage;

// The list holds idle pets only. 910101 and 920101 stand in the default formation, so three of the
// five pets remain and fit one page, which leaves both page buttons disabled.
TEST_F(PreBattleFormation, OpensInMode2OnTheDefaultFormationWithTheIdleKindsInPetOrder) {
    auto& p = openPopup();
    EXPECT_EQ(p.mode(), 2);
    EXPECT_FALSE(p.art()->getChildByName("infoButton")->visible());
    EXPECT_FALSE(p.art()->getChildByName("mapButton")->visible());
    EXPECT_TRUE(p.page2()->visible());
    EXPECT_FALSE(p.page1()->visible());
    EXPECT_EQ(p.currentMapid(), 1);
    EXPECT_EQ(grid(), "910101,0,0,0,920101,0,0,0,0");
    EXPECT_EQ(pet("910101")->status(), PlayerPet::STATUS_IN_FORMATION);
    EXPECT_EQ(listed(), (std::vector<std::string>{"930102", "940101", "950102"}));
    EXPECT_EQ(p.partText("pageInfo"), "1/1");
    EXPECT_FALSE(enabled("pre_button"));
    EXPECT_FALSE(enabled("next_button"));
    EXPECT_EQ(p.partText("info3"), "Arrow");
    EXPECT_EQ(p.partText("info5"), "1");
    // The price of going from level 1 to 2. Despite its name, levelneed shows the points: the
    // upgrade test pays the same 500 coins and 5 points.
    EXPECT_EQ(p.partText("coinneed"), "500");
    EXPECT_EQ(p.partText("levelneed"), "5");
    // Cell 8 opens at level 2; the shown default needs no enable button.
    EXPECT_TRUE(p.prePetDictionay()[8]->lock()->visible());
    EXPECT_EQ(p.partText("jiesuotext8"), "Opens at level 2");
    EXPECT_FALSE(visible("ok_button"));
    for (const char* name : {"zhenfawWinCloseButton", "usezhenfaBtn", "changeZhenFaInfo"})
        EXPECT_NE(std::find(published.begin(), published.end(), name), published.end()) << name;
    // Closing lets every pet go and leaves the popup in mode 1.
    closePopup();
    EXPECT_EQ(pet("910101")->status(), PlayerPet::STATUS_AVAILABLE);
    EXPECT_EQ(p.mode(), 1);
    // Nothing was moved, so closing has nothing to save.
    EXPECT_TRUE(proxy->sent.empty());
}

// Pages are counted from the idle kinds: none gives "0/0", 3 + 5 = 8 still fits "1/1", and 3 + 6 =
// 9 gives "1/2" with a single kind left for the second page.
TEST_F(PreBattleFormation, ThePetListPagesByEightKinds) {
    struct Case {
        int extraKinds;  // idle kinds beyond the three of the fixture
        bool noIdle;
        const char* page1;
        const char* page2;
        int onPage2;
    } cases[] = {
        {0, true, "0/0", nullptr, 0}, {6, false, "1/2", "2/2", 1}, {5, false, "1/1", nullptr, 0}};
    // The copy holds the same pet records, not new ones. Putting it back restores which pets are
    // owned but not their status, which is why the end of the loop sets that separately.
    const auto owned = player->pets();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page1 + std::to_string(c.extraKinds));
        // Without idle pets: only the two of the default formation are owned.
        if (c.noIdle) player->pets().resize(2);
        // Each added pet is of a kind of its own, 960101, 960102 and so on, so each one takes up a
        // slot.
        for (int k = 0; k < c.extraKinds; ++k) addPet(std::to_string(960101 + k));
        auto& p = openPopup();
        EXPECT_EQ(p.partText("pageInfo"), c.page1);
        EXPECT_FALSE(enabled("pre_button"));
        EXPECT_EQ(enabled("next_button"), c.page2 != nullptr);
        if (c.noIdle) { EXPECT_TRUE(listed().empty()); }
        if (c.page2) {
            EXPECT_EQ(listed().size(), 8u);
            click(*p.page2()->getChildByName("next_button"));
            EXPECT_EQ(p.partText("pageInfo"), c.page2);
            EXPECT_EQ(static_cast<int>(listed().size()), c.onPage2);
            EXPECT_TRUE(enabled("pre_button"));
            EXPECT_FALSE(enabled("next_button"));
            click(*p.page2()->getChildByName("pre_button"));
        }
        closePopup();
        player->pets() = owned;
        for (const auto& q : player->pets()) q->setStatus(PlayerPet::STATUS_AVAILABLE);
    }
}

TEST_F(PreBattleFormation, ADropOnAnOccupiedCellSendsTheOccupantBackAndClosingSavesIt) {
    openPopup();
    ASSERT_EQ(listed().front(), "930102");
    drag(slotCentre(1), gridCell(0));
    frames(1);
    EXPECT_EQ(grid(), "930102,0,0,0,920101,0,0,0,0");
    EXPECT_EQ(pet("910101")->status(), PlayerPet::STATUS_AVAILABLE);
    // 910101 does not take the slot that 930102 left by chance of the drag: the list is built in
    // the player's pet order, where 910101 comes first.
    EXPECT_EQ(listed(), (std::vector<std::string>{"910101", "940101", "950102"}));
    EXPECT_TRUE(popup().isAutoSave());
    EXPECT_EQ(cursorLayer->numChildren(), 0);
    // A drop beside the grid changes nothing.
    drag(slotCentre(2), Point{5, 5});
    EXPECT_EQ(grid(), "930102,0,0,0,920101,0,0,0,0");
    closePopup();
    // The popup saves its placement with the act "enabled", where the editor sends "updatepetinfo"
    // for a changed formation.
    EXPECT_EQ(acts(), (std::vector<std::string>{"enabled 1 930102,0,0,0,920101,0,0,0,0"}));
    EXPECT_EQ(record(1), "930102,0,0,0,920101,0,0,0,0");
    EXPECT_TRUE(boxes.shown.empty());
}

TEST_F(PreBattleFormation, TwoPetsOfAKindStandInTwoCellsWhenTwoAreIdle) {
    // The record names the kind twice, and each cell needs an idle pet of its own. With one pet
    // cell 0 gets it and cell 4 stays empty; with two both are filled.
    player->zhenfa.asArray()[0].set("positioninfo", "930102,0,0,0,930102,0,0,0,0");
    struct Case {
        int pets;
        const char* shown;
    } cases[] = {{1, "930102,0,0,0,0,0,0,0,0"}, {2, "930102,0,0,0,930102,0,0,0,0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pets);
        if (c.pets == 2) addPet("930102");
        openPopup();
        EXPECT_EQ(grid(), c.shown);
        auto soldiers = popup().getPositionSoldiers();
        EXPECT_EQ(soldiers[0], 930102);
        EXPECT_EQ(soldiers[4], c.pets == 2 ? 930102 : 0);
        // In the first round the grid shows less than the record names. Closing must not write
        // that back, since the second round expects both cells to be filled from the same record.
        closePopup();
    }
}

TEST_F(PreBattleFormation, TheFirstDropIntoAnEmptyDefaultIsSavedAndARestoringDropClearsTheMark) {
    player->zhenfa.asArray()[0].set("positioninfo", "0,0,0,0,0,0,0,0,0");
    // A second pet of the kind, so that one can stand in the grid while the other is still in the
    // list for the last drop.
    addPet("930102");
    openPopup();
    // With an empty default every pet is idle, so slot 1 holds 910101, the first in pet order.
    drag(slotCentre(1), gridCell(0));
    EXPECT_EQ(popup().oldPrePetString(), "0,0,0,0,0,0,0,0,0");
    EXPECT_EQ(popup().newPrePetString(), "910101,0,0,0,0,0,0,0,0");
    EXPECT_TRUE(popup().isAutoSave());
    closePopup();
    EXPECT_EQ(acts(), (std::vector<std::string>{"enabled 1 910101,0,0,0,0,0,0,0,0"}));

    // Next time: a change, then a drop of the same kind on the same cell.
    proxy->sent.clear();
    openPopup();
    ASSERT_EQ(grid(), "910101,0,0,0,0,0,0,0,0");
    drag(slotCentre(slotOf("930102")), gridCell(4));
    EXPECT_TRUE(popup().isAutoSave());
    // The other 930102 onto it.
    ASSERT_GT(slotOf("930102"), 0);
    // The list's 930102 replaces the one in cell 4, so the grid text is the same before and after
    // this drop. That clears the mark set by the drop before, and closing sends nothing.
    drag(slotCentre(slotOf("930102")), gridCell(4));
    EXPECT_EQ(grid(), "910101,0,0,0,930102,0,0,0,0");
    EXPECT_FALSE(popup().isAutoSave());
    closePopup();
    EXPECT_TRUE(acts().empty());
}

TEST_F(PreBattleFormation, AGridChangeStartedOnACellIsFollowedAndSaved) {
    openPopup();
    // A pet dragged from cell 0 over the pet list box leaves the grid.
    drag(gridCell(0), slotCentre(3));
    EXPECT_EQ(grid(), "0,0,0,0,920101,0,0,0,0");
    // Back among the idle pets, 910101 takes its place in pet order, which is the front, and not
    // slot 3 where it was let go.
    EXPECT_EQ(listed().front(), "910101");
    EXPECT_TRUE(popup().isAutoSave());
    // A pet moved from cell 4 to the empty cell 0.
    drag(gridCell(4), gridCell(0));
    EXPECT_EQ(grid(), "920101,0,0,0,0,0,0,0,0");
    closePopup();
    // Two changes make one save: nothing goes out while the popup is open, and closing sends the
    // last placement.
    EXPECT_EQ(acts(), (std::vector<std::string>{"enabled 1 920101,0,0,0,0,0,0,0,0"}));
}

TEST_F(PreBattleFormation, ARecordNamingLockedCellsOrUnknownKindsLeavesThoseCellsEmpty) {
    // One case for each cell: 999999 in cell 0 is a kind the player does not own, cell 1 is
    // outside the formation, cell 4 is in order, and cell 8 belongs to the formation but is locked
    // at level 1.
    player->zhenfa.asArray()[0].set("positioninfo", "999999,910101,0,0,920101,0,0,0,940101");
    // Has to exist before the popup opens, because the lines are logged while the record is read.
    log::Capture lines;
    openPopup();
    EXPECT_EQ(grid(), "0,0,0,0,920101,0,0,0,0");
    EXPECT_TRUE(popup().prePetDictionay()[8]->lock()->visible());
    EXPECT_TRUE(lines.contains("cell 8 holds 940101 but is locked"));
    EXPECT_TRUE(lines.contains("cell 1 holds 910101 but is outside the formation"));
    EXPECT_TRUE(lines.contains("names kind 999999 without a pet record"));
    // A malformed text is logged and read as far as it goes.
    closePopup();
    player->zhenfa.asArray()[0].set("positioninfo", "910101,x");
    openPopup();
    EXPECT_TRUE(lines.contains("is not nine cells"));
    // The first entry is still used; the unreadable second one and the seven that are missing
    // leave their cells empty.
    EXPECT_EQ(grid(), "910101,0,0,0,0,0,0,0,0");
}

// The price is 500 coins and 5 points. The first row is short of points (3), the second short of
// coins (100), and only the third can pay both. It has to come last, because it leaves formation 1
// at level 2 while the others expect level 1.
TEST_F(PreBattleFormation, AnUpgradeNeedsBothTheCoinsAndThePoints) {
    struct Case {
        double coin, points;
        bool upgraded;
    } cases[] = {{1000, 3, false}, {100, 50, false}, {1000, 50, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coin + c.points);
        player->coin = c.coin;
        player->points = c.points;
        proxy->sent.clear();
        openPopup();
        click(*popup().page2()->getChildByName("fight_button5"));
        EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 1).level, c.upgraded ? 2 : 1);
        EXPECT_EQ(player->coin, c.upgraded ? c.coin - 500 : c.coin);
        EXPECT_EQ(player->points, c.upgraded ? c.points - 5 : c.points);
        EXPECT_EQ(acts().size(), c.upgraded ? 1u : 0u);
        if (c.upgraded) {
            EXPECT_EQ(acts()[0], "upgrade 1");
            EXPECT_EQ(popup().partText("info5"), "2");
            // Cell 8 opens at level 2, so its lock goes with the upgrade, before any reply has
            // come.
            EXPECT_FALSE(popup().prePetDictionay()[8]->lock()->visible());
            EXPECT_TRUE(visible("shenjitext"));
            frames(200);  // 6 s: the confirmation has faded
            EXPECT_NEAR(popup().page2()->getChildByName("shenjitext")->alpha(), 0, 1e-6);
        }
        closePopup();
    }
}

TEST_F(PreBattleFormation, TheEnableButtonShowsForAnyOtherFormationAlsoAtItsHighestLevel) {
    player->setLevel(7);
    // Records count from 0, so index 1 is formation 2. At its highest level the upgrade button is
    // disabled, and the enable button must not go with it.
    player->zhenfa.asArray()[1].set("level", 4);  // formation 2 at its highest level
    openPopup();
    // A click on a choice only shows that formation. tempMapid becomes 2, while currentMapid, the
    // default, stays at 1 until the enable button is pressed.
    click(*popup().mapgridDictionay()[1]->skin());
    EXPECT_EQ(popup().tempMapid(), 2);
    EXPECT_TRUE(visible("ok_button"));
    EXPECT_FALSE(enabled("fight_button5"));
    EXPECT_EQ(grid(), "0,930102,0,0,0,0,0,0,0");
    click(*popup().page2()->getChildByName("ok_button"));
    EXPECT_EQ(acts(), (std::vector<std::string>{"enabled 2 0,930102,0,0,0,0,0,0,0"}));
    EXPECT_EQ(popup().currentMapid(), 2);
    EXPECT_FALSE(visible("ok_button"));
    EXPECT_TRUE(visible("qiyongtext"));
    // The record already names the new default, though no reply has been given to the call.
    EXPECT_EQ(PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid, 2);
    // An all-empty grid cannot be enabled.
    proxy->sent.clear();
    // Formation 3 has no pets placed, so enabling it brings up the message box and sends nothing.
    click(*popup().mapgridDictionay()[2]->skin());
    ASSERT_EQ(popup().tempMapid(), 3);
    click(*popup().page2()->getChildByName("ok_button"));
    EXPECT_EQ(boxes.shown, (std::vector<std::string>{"Formation is empty"}));
    EXPECT_TRUE(acts().empty());
}

TEST_F(PreBattleFormation, DefaultFormationNineOpensTheChoicesOnPageTwoWithTheMarkOverSlotOne) {
    loadFormations({1, 1, 1, 1}, 8);  // twelve formations, all open
    // Formation 1 gives up its default status first, so that the new record for 9 is the only one
    // with status 1.
    player->zhenfa.asArray()[0].set("status", 0);
    player->zhenfa.push(Value::object({{"zhenfaid", 9},
                                       {"status", 1},
                                       {"level", 1},
                                       {"positioninfo", "910101,0,0,0,0,0,0,0,0"}}));
    auto& p = openPopup();
    // Eight choices make a page: 1 to 8 stand on the first and 9 to 12 on the second, so formation
    // 9 comes up in slot 1 of page 2 and the slots from the fifth on stay empty.
    EXPECT_EQ(p.currentZhenFaPageStep(), 2);
    EXPECT_EQ(p.partText("mapPage"), "2/2");
    EXPECT_EQ(p.keYongMapNum(), 12);
    EXPECT_TRUE(enabled("map_pre"));
    EXPECT_FALSE(enabled("map_next"));
    auto gou = p.page2()->getChildByName("gou");
    ASSERT_TRUE(gou->visible());
    const Rect mark = gou->getBounds(nullptr),
               slot1 = p.mapgridDictionay()[0]->skin()->getBounds(nullptr);
    // Only the left edge of the mark is checked, since the mark may be wider or narrower than the
    // slot.
    EXPECT_TRUE(mark.x >= slot1.x && mark.x < slot1.right());
    EXPECT_EQ(p.mapgridDictionay()[0]->mapObj()->id, 9);
    EXPECT_FALSE(p.mapgridDictionay()[4]->skin()->visible());  // no formation 13
    // All twelve formations are open, so there is no next level to announce.
    EXPECT_EQ(p.partText("zhenfatips"), "");
    click(*p.page2()->getChildByName("map_pre"));
    EXPECT_EQ(p.partText("mapPage"), "1/2");
    // The default stands on the other page, so no slot here may carry the mark.
    EXPECT_FALSE(gou->visible());
    EXPECT_EQ(p.mapgridDictionay()[0]->mapObj()->id, 1);
}

// At level 10 formation 1 (level 5) is open. The next level to come is 12, shared by formations 2
// and 3, so both carry the marker, and formation 4 (level 20) shows neither marker nor picture. At
// level 12 the next is 20 and the marker moves on to formation 4.
TEST_F(PreBattleFormation, TheNextUnlockMarkersAndTipFollowThePlayersLevel) {
    loadFormations({5, 12, 12, 20}, 0);
    player->setLevel(10);
    auto& p = openPopup();
    // The slots are used again after the popup was closed and reopened. This works because the
    // popup is a single instance that keeps them.
    const auto& slots = p.mapgridDictionay();
    EXPECT_EQ(slots[0]->picture()->parent(), slots[0]->skin().get());
    for (int s : {1, 2}) {
        EXPECT_EQ(slots[s]->marker()->parent(), slots[s]->skin().get()) << s;
        EXPECT_TRUE(slots[s]->marker()->visible()) << s;
        EXPECT_EQ(slots[s]->picture()->parent(), nullptr) << s;
    }
    EXPECT_FALSE(slots[3]->marker()->visible());
    EXPECT_EQ(slots[3]->picture()->parent(), nullptr);
    EXPECT_EQ(slots[0]->getNextUnlockLevel(), 12);
    EXPECT_EQ(p.partText("zhenfatips"), "Next at level 12!");
    // A click on a locked formation does nothing.
    click(*slots[1]->skin());
    EXPECT_EQ(p.tempMapid(), 1);
    closePopup();

    player->setLevel(12);
    openPopup();
    EXPECT_EQ(slots[0]->getNextUnlockLevel(), 20);
    EXPECT_TRUE(slots[3]->marker()->visible());
    // The tip is written before the slots worked the new level out.
    EXPECT_EQ(p.partText("zhenfatips"), "Next at level 12!");
}

}  // namespace
}  // namespace dvk::test

namespace dvk::test {
namespace {

using PreBattleFormationHooks = PreBattleFormationStage;

TEST_F(PreBattleFormationHooks, ARefusedUpgradeOrEnablingIsGivenBack) {
    // Answers the call sent last with status 0 and an error, so a call must have gone out before
    // it is used.
    const auto refuse = [this] {
        Value entry = Value::object({{"commandName", "battle/UpdateZhenFa"},
                                     {"status", 0},
                                     {"errorCode", 201},
                                     {"errorMsg", "Not enough"}});
        proxy->replyEntries(proxy->sent.size() - 1, Value::array({entry}));
    };
    player->setLevel(7);
    auto& p = openPopup();
    click(*p.page2()->getChildByName("fight_button5"));
    // The new level shows before the server has answered. The refusal below has to undo all of it:
    // level, coins, points and the opened cell 8.
    ASSERT_EQ(p.partText("info5"), "2");
    refuse();
    EXPECT_EQ(p.partText("info5"), "1");
    EXPECT_EQ(PlayerZhenFa::of(player->zhenfa, 1).level, 1);
    EXPECT_EQ(player->coin, 1000);
    EXPECT_EQ(player->points, 50);
    EXPECT_TRUE(p.prePetDictionay()[8]->lock()->visible());

    click(*p.mapgridDictionay()[1]->skin());
    click(*p.page2()->getChildByName("ok_button"));
    ASSERT_EQ(p.currentMapid(), 2);
    refuse();
    EXPECT_EQ(p.currentMapid(), 1);
    EXPECT_EQ(PlayerZhenFa::defaultOf(player->zhenfa).zhenfaid, 1);
    // Formation 2 is still the one shown but no longer the default, so the button to enable it
    // comes back.
    EXPECT_TRUE(visible("ok_button"));
}

// The tutorial's hooks by the step shown last.
TEST_F(PreBattleFormationHooks, TheTutorialStepsHoldOrMoveThePopup) {
    // Stands in for the step engine and only records what it is asked. showStepHelp does not
    // change the current step, so a row stays at its step from opening to closing.
    struct Tutorial : IUserHelpService {
        std::optional<std::int32_t> currentStepId() const override { return step; }
        std::int32_t stepIdNum() const override { return step.value_or(0); }
        void doNextStep() override { ++next; }
        void stopHelp() override { ++stopped; }
        void showStepHelp(std::int32_t id) override { shown.push_back(id); }
        std::optional<std::int32_t> step;
        int next = 0, stopped = 0;
        std::vector<std::int32_t> shown;
    } tutorial;
    context.setHelp(&tutorial);
    // Step 90114 refuses closing, 90115 ignores the choices, and 90104 and 90105 ignore both the
    // choices and the upgrade button. At 90120 nothing is held, which shows that the limits belong
    // to particular steps.
    struct Case {
        std::int32_t step;
        int nextOnOpening;  // the placement test passes: cells 0 and 4 hold pets
        bool closes, upgrades, choiceAnswers;
        int stopsAtClosing;
        std::vector<std::int32_t> shown;  // at opening and closing
    } cases[] = {{90114, 0, false, true, true, 0, {90115}},
                 {90115, 1, true, true, false, 1, {90116}},
                 {90104, 1, true, false, false, 0, {90105}},
                 {90105, 1, true, false, false, 0, {}},
                 {90120, 1, true, true, true, 0, {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        tutorial.step = c.step;
        tutorial.next = tutorial.stopped = 0;
        tutorial.shown.clear();
        // Set anew in each round, since an upgrade spends coins and points. The level of formation
        // 1 is put back at the end of the round for the same reason.
        player->setLevel(7);
        player->coin = 100000;
        player->points = 1000;
        auto& p = openPopup();
        if (c.step == 90114) {
            // The drag demonstration plays first, the popup deaf meanwhile.
            EXPECT_EQ(tutorial.next, 0);
            EXPECT_FALSE(p.mouseChildren());
            // Fifteen frames, after the two that openPopup runs, are enough for the demonstration
            // to finish and the popup to take input again.
            frames(15);
            EXPECT_TRUE(p.mouseChildren());
        }
        EXPECT_EQ(tutorial.next, c.nextOnOpening);
        // Clears the list after opening, so that the count below covers the click on the upgrade
        // button alone.
        proxy->sent.clear();
        click(*p.page2()->getChildByName("fight_button5"));
        EXPECT_EQ(acts().size(), c.upgrades ? 1u : 0u);
        click(*p.mapgridDictionay()[1]->skin());
        EXPECT_EQ(p.tempMapid(), c.choiceAnswers ? 2 : 1);
        closePopup();
        EXPECT_EQ(p.parent() == nullptr, c.closes);
        EXPECT_EQ(tutorial.stopped, c.stopsAtClosing);
        EXPECT_EQ(tutorial.shown, c.shown);
        if (!c.closes) {
            // A popup held open by its step would still be up in the next round. Without a current
            // step it closes.
            tutorial.step.reset();
            closePopup();
        }
        player->zhenfa.asArray()[0].set("level", 1);
    }
    // The context holds a pointer to the local tutorial, so it is taken out before that object
    // ends.
    context.setHelp(nullptr);
}

// The step-id rows with the real step engine, as the tutorial runs them:
// the shop's step stopped by the shop's closing goes on when the popup
// comes up; at 90114 the demonstration ends in the placing check, which
// shows 90115; closing at 90115 stops the help and shows 90116.
TEST_F(PreBattleFormationHooks, TheTutorialRunsThroughThePopupWithTheRealStepEngine) {
    testing::RealTutorial tutorial({{90104, "onclick", "shopitem:910101"},
                                    {90105, "onclick", "startBattleBtn"},
                                    {90114, "onclick", "UserTutorialHelpPlaceSoldier"},
                                    {90115, "onclick", "closeBtn"},
                                    {90116, "onclick", "ui_main_button_pve"}});
    player->setLevel(7);
    // The shop's closing stopped its step.
    tutorial.at(90104);
    tutorial.engine.stop();
    auto& p = openPopup();
    // Although the engine was stopped, it still knows its step, and the popup coming on screen
    // moves it from 90104 to 90105.
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90105));
    tutorial.engine.stop();
    closePopup();
    EXPECT_EQ(p.parent(), nullptr);

    tutorial.at(90114);
    openPopup();
    EXPECT_FALSE(p.mouseChildren()) << "the demonstration plays";
    frames(15);
    EXPECT_TRUE(p.mouseChildren());
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90115)) << "cells 0 and 4 hold pets";
    // The step is now 90115, where closing is allowed. At 90114 the popup would have stayed open.
    closePopup();
    EXPECT_EQ(p.parent(), nullptr);
    EXPECT_EQ(tutorial.engine.oldStepId(), 90115);
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90116));
}

// Choosing a formation at 90117 with the pets placed makes 90118 current
// and points at the battle-info button through the registry.
TEST_F(PreBattleFormationHooks, ChoosingAFormationAt90117PointsAtTheInfoButton) {
    // The target of 90118 is one of the names the popup publishes, which lets the pointer find the
    // button through the registry filled by the fixture's host.
    testing::RealTutorial tutorial({{90117, "onclick", "zhenfa"},
                                    {90118, "onclick", "changeZhenFaInfo"},
                                    {90119, "onclick", "startBattleBtn"}});
    auto tips = std::make_shared<Sprite>();
    stage.addChild(tips);
    HelpPointerHost& pointers = tutorial.engine.pointerHost();
    // tips is captured by reference and ends before tutorial, which was declared first. The engine
    // is therefore stopped at the end of the test, while tips still exists.
    pointers.tooltipLayer = [&tips] { return tips.get(); };
    pointers.registryElement = [this](const std::string& name) -> DisplayObjectPtr {
        auto it = registry.find(name);
        return it == registry.end() ? nullptr : it->second;
    };
    player->setLevel(7);
    tutorial.at(90117);
    auto& p = openPopup();
    ASSERT_EQ(tutorial.step(), std::optional<std::int32_t>(90118)) << "coming on screen";
    // Opening has already moved the step on to 90118. It is set back to 90117 so that the click on
    // the choice is what moves it this time.
    tutorial.at(90117);
    click(*p.mapgridDictionay()[1]->skin());
    EXPECT_EQ(p.tempMapid(), 2);
    EXPECT_EQ(tutorial.step(), std::optional<std::int32_t>(90118));
    // One pointer is kept by the engine and one child hangs in the tips layer, so the button was
    // found and pointed at once.
    EXPECT_EQ(tutorial.engine.overlays().pointers.size(), 1u);
    EXPECT_EQ(tips->numChildren(), 1);
    tutorial.engine.stop();
    closePopup();
}

}  // namespace
}  // namespace dvk::test
