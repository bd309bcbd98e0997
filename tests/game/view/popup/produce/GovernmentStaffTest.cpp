// The office staff screen: one cell per office four to a row, the three
// looks by the records found by jobindex, hiring clerks until the main
// button finishes the construction, a clerk cell that never hires twice,
// and finishing; and the background panel's sizes by office count.

#include "ProduceScreenStage.h"
#include "game/view/iso/map/BuildingViewLinks.h"
#include "game/view/iso/map/GameIsoPlayerBuilding.h"
#include "game/view/popup/GovermentDynamicBg.h"
#include "game/view/popup/GovernmentStaffPopup.h"

namespace dvk::test {
namespace {

using OfficeStaff = ProduceScreenStage;
using Main = GovernmentStaffPopup::MainButton;
using Action = GuiGovermentJobPanel::Action;

// building() returns a completed building, so the step is set back afterwards. Step 3 is one short
// of completion for this office, which the finish tests see reach 4.
std::shared_ptr<PlayerBuilding> office(ProduceScreenStage& t, int step = 3) {
    auto b = t.building("201001");
    b->setConstruct_step(step);
    return b;
}

// With 30 points and 5 gems a clerk, five hires cost 25 and leave 5. That rest would pay for one
// more clerk, so the second press at the end is refused by the cell and not by a lack of points.
TEST_F(OfficeStaff, FiveOfficesFillTwoRowsAndHiringAllOfThemOffersTheFinish) {
    player->points = 30;
    auto b = office(*this);
    auto s = GovernmentStaffPopup::open(viewOf(MapObjectRef::Kind::Building, b));
    ASSERT_TRUE(s);
    // Fatal on purpose, since the lines below index up to cell 4.
    ASSERT_EQ(s->cells().size(), 5u);
    // Cells 0 and 3 share a row and cell 4 shares a column with cell 0, which together pin the
    // layout to four in a row.
    EXPECT_EQ(s->cells()[3]->y(), s->cells()[0]->y());
    EXPECT_GT(s->cells()[4]->y(), s->cells()[0]->y()) << "the fifth begins the second row";
    EXPECT_EQ(s->cells()[4]->x(), s->cells()[0]->x());
    EXPECT_EQ(s->childText("TitleText"), "Staff the offices");
    EXPECT_EQ(s->childText("Text_government"), "The Office needs staff");
    EXPECT_EQ(s->mainButton(), Main::AskFriends);
    EXPECT_EQ(s->childText("Text_friends"), "Ask friends");
    for (const auto& cell : s->cells()) {
        EXPECT_EQ(cell->frame(), GuiGovermentJobPanel::kOpenFrame);
        EXPECT_EQ(cell->action(), Action::UseMoney);
        EXPECT_EQ(cell->childText("Text_lock"), "Hire for 5 gems");
        EXPECT_EQ(cell->pictureUrl(), "/assets/icon/job/askpeople.png");
    }
    EXPECT_EQ(s->cells()[0]->childText("Text_job"), "Scribe");
    // The main button is read after each press. It must stay at asking friends through the fourth
    // hire (i = 3) and change only on the fifth (i = 4).
    for (int i = 0; i < 5; ++i) {
        s->cells()[static_cast<std::size_t>(i)]->press();
        EXPECT_EQ(s->mainButton(), i < 4 ? Main::AskFriends : Main::Finish) << i;
    }
    EXPECT_EQ(player->points, 5);
    EXPECT_EQ(s->childText("Text_friends"), "Finish");
    // The cells were pressed from left to right, so the records lie in the same order and record i
    // carries jobindex i, counted from 0.
    ASSERT_EQ(b->office.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(b->office[i]["jobindex"].toInt32(), static_cast<int>(i));
        EXPECT_EQ(b->office[i]["fgameuid"].toString(), "npcgovernment");
    }
    // Every hire sends its own command, with no batching, so the fifth one at index 4 names office
    // 4.
    ASSERT_EQ(proxy->names(), std::vector<std::string>(5, "JoinBuildingByCash"));
    EXPECT_EQ(proxy->command(4)->params()[0]["jobindex"].toInt32(), 4);
    EXPECT_EQ(proxy->command(4)->params()[0]["npcindex"].toString(), "government");
    // A clerk's cell has no action left: a second press hires nobody.
    auto& clerk = *s->cells()[0];
    EXPECT_EQ(clerk.frame(), GuiGovermentJobPanel::kClerkFrame);
    EXPECT_EQ(clerk.action(), Action::None);
    EXPECT_EQ(clerk.childText("Text_employee"), "Clerk");
    clerk.press();
    EXPECT_EQ(proxy->names().size(), 5u);
    EXPECT_EQ(player->points, 5);
}

// The two records are stored out of order and leave gaps: the first belongs to office 2 and the
// second to office 0. Reading them by position would put the clerk in cell 0. Office 1 has no
// record and stays open for hiring.
TEST_F(OfficeStaff, RecordsAreFoundByTheirJobIndex) {
    auto b = office(*this);
    b->office = Value::array({Value::object({{"fgameuid", "npcgovernment"}, {"jobindex", 2}}),
                              Value::object({{"fgameuid", "4711"}, {"jobindex", 0}})});
    auto s = GovernmentStaffPopup::open(viewOf(MapObjectRef::Kind::Building, b));
    const auto& cells = s->cells();
    // The record holds an id that is not on the friend list. The cell keeps the open frame and the
    // asking picture, and only its action and its label differ from an empty office.
    EXPECT_EQ(cells[0]->action(), Action::Reminder) << "a friend the friend list lacks";
    EXPECT_EQ(cells[0]->frame(), GuiGovermentJobPanel::kOpenFrame);
    EXPECT_EQ(cells[0]->pictureUrl(), "/assets/icon/job/askpeople.png");
    EXPECT_EQ(cells[0]->childText("Text_lock"), "Remind");
    EXPECT_EQ(cells[1]->action(), Action::UseMoney);
    EXPECT_EQ(cells[2]->frame(), GuiGovermentJobPanel::kClerkFrame);
    EXPECT_EQ(cells[2]->pictureUrl(), "/assets/npcs/yisi.png");
    cells[0]->press();
    EXPECT_TRUE(sent().empty()) << "a reminder sends nothing";
}

// One point below the price of 5. The refusal must come before any change, so points, records,
// cell and command list all stay as they were.
TEST_F(OfficeStaff, TooFewPointsHireNobody) {
    player->points = 4;
    auto b = office(*this);
    auto s = GovernmentStaffPopup::open(viewOf(MapObjectRef::Kind::Building, b));
    s->cells()[0]->press();
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(player->points, 4);
    EXPECT_EQ(s->cells()[0]->action(), Action::UseMoney);
    // Either form counts as no staff, because a building that never had a record may hold no array
    // at all.
    EXPECT_TRUE(b->office.isNullish() || b->office.size() == 0);
}

// Asking friends is not offered here: the press says so and sends nothing;
// the description wraps within its box instead of running out of it.
TEST_F(OfficeStaff, AskingFriendsSaysItIsNotOfferedAndTheDescriptionWraps) {
    auto b = office(*this);
    auto s = GovernmentStaffPopup::open(viewOf(MapObjectRef::Kind::Building, b));
    ASSERT_EQ(s->mainButton(), Main::AskFriends);
    // Drops whatever was shown before the press, so the comparison below sees only the message the
    // press caused.
    boxes.shown.clear();
    s->pressMainButton();
    EXPECT_EQ(boxes.shown, std::vector<std::string>{"requestNotOffered"});
    EXPECT_TRUE(sent().empty());
    auto description = s->art()->getChild<TextField>("Text_government");
    ASSERT_TRUE(description);
    EXPECT_TRUE(description->wordWrap());
}

// The records run from jobindex 4 down to 0, so the finish must be offered when every office is
// filled, whatever the order of the records.
TEST_F(OfficeStaff, TheFinishButtonEndsTheConstructionAndStartsTheFirstProduct) {
    auto b = office(*this);
    Value full = Value::array();
    for (int i = 0; i < 5; ++i)
        full.push(Value::object({{"fgameuid", "npcgovernment"}, {"jobindex", 4 - i}}));
    b->office = full;
    auto s = GovernmentStaffPopup::open(viewOf(MapObjectRef::Kind::Building, b));
    ASSERT_EQ(s->mainButton(), Main::Finish);
    s->pressMainButton();
    // The screen leaves the stage only after a frame has run, so the check on stage() comes after
    // it.
    frames(1);
    EXPECT_FALSE(s->stage());
    EXPECT_EQ(b->construct_step(), 4);
    EXPECT_TRUE(b->isConstructionComplete());
    EXPECT_EQ(sent(), std::vector<std::string>{"Build"});
    EXPECT_EQ(b->product_id(), "320004");
    // The test still holds the closed screen. Pressing its button again must not send a second
    // Build or move the step past 4.
    s->pressMainButton();
    EXPECT_EQ(sent().size(), 1u) << "once";
    // A finished office shows its staff without the main button.
    auto again = GovernmentStaffPopup::open(viewOf(MapObjectRef::Kind::Building, b));
    EXPECT_EQ(again->mainButton(), Main::Hidden);
    EXPECT_EQ(again->childText("TitleText"), "Office");
}

// Finished from the screen, the office's map view fetches its finished look
// (it showed none until the next start).
TEST_F(OfficeStaff, FinishingOnTheMapFetchesTheFinishedLook) {
    auto b = office(*this);
    Value full = Value::array();
    for (int i = 0; i < 5; ++i)
        full.push(Value::object({{"fgameuid", "npcgovernment"}, {"jobindex", i}}));
    b->office = full;
    // This test opens the screen on a real map view, unlike the others, which use the test view,
    // because the subject here is what the view does when the step changes.
    auto view = std::make_shared<GameIsoPlayerBuilding>(b);
    view->initialize();
    std::vector<int> fetchedAtStep;
    auto& links = BuildingViewLinks::getInstance();
    // The links object is shared by the whole process and the replacement captures locals by
    // reference. The old function is kept here and put back before the test ends, or a later call
    // would reach dead variables.
    auto keep = links.loadSkin;
    // Records the construction step at the moment of each fetch, not just the fact of it. A fetch
    // made before the step is raised would show up as 3.
    links.loadSkin = [&](GameIsoPlayerBuilding&) { fetchedAtStep.push_back(b->construct_step()); };
    auto s = GovernmentStaffPopup::open(view);
    // Forgets fetches made while the view was set up or the screen opened. What remains must be
    // exactly one fetch, made at step 4.
    fetchedAtStep.clear();
    s->pressMainButton();
    links.loadSkin = keep;
    EXPECT_EQ(fetchedAtStep, std::vector<int>{4});
    EXPECT_EQ(b->construct_step(), 4);
}

// Needs no stage, since the size is computed from the count alone.
TEST(OfficeBackground, TheSizeFollowsTheOfficeCount) {
    using Size = GovermentDynamicBg::Size;
    // The counts sit on both sides of each change. From 3 to 4 and from 8 to 9 the height grows by
    // 170 (350, 520, 690), while from 6 to 7 the width grows from 505 to 635 and the height stays.
    const std::pair<int, Size> cases[] = {
        {1, {505, 350, 3}}, {3, {505, 350, 3}}, {4, {505, 520, 3}}, {6, {505, 520, 3}},
        {7, {635, 520, 4}}, {8, {635, 520, 4}}, {9, {635, 690, 4}}};
    for (const auto& [count, size] : cases)
        EXPECT_EQ(GovermentDynamicBg::sizeFor(count), size) << count;
    GovermentDynamicBg panel(505, 350);
    EXPECT_EQ(panel.targetWidth(), 505);
    EXPECT_EQ(panel.targetHeight(), 350);
}

}  // namespace
}  // namespace dvk::test
