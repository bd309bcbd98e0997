// Pet views: the look of each status, the touch steps, the look after a
// move, the hover, the defender label and the sale nothing offers.
#include "MapObjectViewFixture.h"
#include "game/business/DestroyCommand.h"

namespace dvk::testing {
namespace {

// Checks GameIsoPlayerPet through the fixture's pet(), which sets the status once the view is on
// the map.
class PetViewTest : public MapObjectViewTest {
protected:
    // The tint is read from the red channel: 1 means untouched, and anything below 1 means
    // darkened.
    static double red(const std::shared_ptr<GameIsoPlayerPet>& p) {
        return p->spritesContainer()->colorTransform().redMultiplier;
    }
};

TEST_F(PetViewTest, EachStatusHasItsLook) {
    struct Case {
        int status;
        bool darker;
        double alpha;
        bool onMap;
    };
    int x = 2;
    // The column moves on by two for each case, from 4 to 12, so no pet shares a tile or a dataid
    // with an earlier one.
    for (const Case c : {Case{1, false, 1, true}, Case{2, false, 0.5, true}, Case{3, true, 1, true},
                         Case{4, false, 0.5, true}, Case{0, false, 1, false}}) {
        SCOPED_TRACE(c.status);
        auto p = pet(c.status, x += 2);
        EXPECT_EQ(red(p) < 1, c.darker);
        // Status 0 takes the pet off the map, so its alpha has no meaning and is left unchecked.
        if (c.onMap) {
            EXPECT_DOUBLE_EQ(p->container()->alpha(), c.alpha);
        }
        EXPECT_EQ(stage->gameMap().find(p.get()) != nullptr, c.onMap);
    }
}

TEST_F(PetViewTest, DarkenedThenMovedKeepsTheTintAndItsAlpha) {
    auto p = pet(1);
    p->modelPtr()->setStatus(3);
    EXPECT_LT(red(p), 1);
    EXPECT_DOUBLE_EQ(p->container()->alpha(), 1) << "status 3 keeps the alpha";
    p->setIsBeingMoved(true);
    EXPECT_LT(red(p), 1) << "the pet keeps its look while it follows the pointer";
    EXPECT_DOUBLE_EQ(p->container()->alpha(), 1);
    p->setIsBeingMoved(false);
    EXPECT_LT(red(p), 1);
    EXPECT_DOUBLE_EQ(p->container()->alpha(), 1);

    // The same round trip for a look made of alpha instead of tint: the move must give back 0.5
    // and must not darken the pet.
    auto q = pet(4, 14);
    q->setIsBeingMoved(true);
    q->setIsBeingMoved(false);
    EXPECT_DOUBLE_EQ(q->container()->alpha(), 0.5);
    EXPECT_DOUBLE_EQ(red(q), 1);
}

TEST_F(PetViewTest, TouchesByStatusThenByState) {
    struct Case {
        int status;
        const char* area;
        bool invaded;
        const char* outcome;  // "", "move", "tip"
    };
    // Status 3 moves on a click just as status 1 does. Status 4 answers with its tip in CLEAR but
    // stays silent in NEIGHBOR, and also at HOME when an invading user is set.
    const Case cases[] = {
        {1, "HOME", false, "move"},    {1, "READY_PLACING", false, "move"},
        {1, "CLEAR", false, ""},       {4, "CLEAR", false, "tip"},
        {4, "NEIGHBOR", false, ""},    {2, "HOME", false, ""},
        {1, "INVADE", false, ""},      {1, "PLACING_PROP", false, ""},
        {1, "PLACING_PET", false, ""}, {1, "PLACING_BUILDING", false, ""},
        {4, "HOME", true, ""},         {3, "HOME", false, "move"},
    };
    int x = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.area);
        map.petMoves.clear();
        messages.shown.clear();
        // The pet is made in the HOME area and the case's area is set afterwards, so only the
        // click sees it.
        map.area = "HOME";
        auto p = pet(c.status, x += 2);
        map.area = c.area;
        if (c.invaded) p->setInvadingUser("5");
        p->onClick();
        std::string seen;
        if (!map.petMoves.empty()) seen = "move";
        if (!messages.shown.empty()) {
            EXPECT_EQ(messages.shown[0], AppConfig::text.getValue("pet_status_4_tips"));
            seen = "tip";
        }
        EXPECT_EQ(seen, c.outcome);
    }
}

TEST_F(PetViewTest, HoverOnlyForAnAvailablePetOutsideMoves) {
    auto p = pet(1);
    // Hidden first, so that the tip found afterwards must come from this hover.
    context.hoverTip().hide();
    p->doHighLighted(true);
    EXPECT_TRUE(context.hoverTip().shown());
    EXPECT_EQ(context.hoverTip().label(), AppConfig::text.getValue("clickToMoveTip"));
    context.hoverTip().hide();
    map.area = "READY_PLACING";
    p->doHighLighted(true);
    EXPECT_FALSE(context.hoverTip().shown());
    map.area = "CLEAR";
    EXPECT_EQ(p->getHoverTipText(), "");
    map.area = "HOME";
    // A darkened pet shows no hover tip at HOME, although a click there still starts a move.
    p->modelPtr()->setStatus(3);
    p->doHighLighted(true);
    EXPECT_FALSE(context.hoverTip().shown());
}

// The second show must reuse the label, so one tip is made in all; the second hide finds no label
// and does nothing.
TEST_F(PetViewTest, TheDefenderLabelShowsOnceAndHidesTwiceHarmlessly) {
    auto p = pet(1);
    p->showDefendedTip();
    p->showDefendedTip();
    ASSERT_EQ(tips.size(), 1u);
    EXPECT_EQ(tips[0]->text, AppConfig::text.getValue("defender"));
    p->showDefendedTip(false);
    p->showDefendedTip(false);
    EXPECT_TRUE(tips[0]->disposed);
    EXPECT_EQ(p->defenderLabel(), nullptr);
}

TEST_F(PetViewTest, TheSaleAsksThenPaysAndSendsPetDestroy) {
    auto p = pet(1);
    // Read before the sale, which takes the record out of the player's list; the loop at the end
    // looks for this id.
    const int dataid = p->modelPtr()->dataid();
    p->sellPet();
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_TRUE(sender.sent.empty()) << "nothing before the OK";
    // Stands in for the player pressing OK. The 40 coins are the Wolf's coin_destroy from the
    // fixture's database.
    messages.lastOk();
    EXPECT_EQ(player->coin, 40);
    ASSERT_EQ(sender.names(), std::vector<std::string>{DestroyCommand::PET_WIRE});
    EXPECT_EQ(sender.sent[0]->params()[0]["iso_x"].toInt32(), -1);
    EXPECT_FALSE(stage->gameMap().find(p.get()));
    for (const auto& left : player->pets()) EXPECT_NE(left->dataid(), dataid);
}

}  // namespace
}  // namespace dvk::testing
