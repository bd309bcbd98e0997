// The raid entry popup on a stage: the price of the missing units (the
// ceiling the gateway charges), Enter only when nothing is missing, the
// cells, buying single units and all units, the refusals that give the
// points back, and entry needs that cannot be read.

#include "RaidStage.h"
#include "game/view/components/list/ScrollList.h"
#include "game/view/gui/RaidPanel.h"

namespace dvk::test {
namespace {

// Checks how the raid entry popup turns a raid's needs and the player's bag into a price, purchase
// lines and visible buttons, and what its purchases do to points and bag. The tests fill the bag
// with hold before they call openEntry. A purchase click takes the points at once and leaves a
// command in the proxy; the test answers it with replyLast or failLast, and only a success fills
// the bag. Table cases share one fixture, so bag, points or sent commands are set anew where a
// case depends on them.
class RaidPopupTest : public RaidStage {
protected:
    // Null means either that the list has no cell at this index or that the cell is not a
    // RaidPanel. The list keeps ownership, so the pointer must not be used once the popup is gone.
    RaidPanel* cell(RaidPopup& popup, std::size_t i) {
        const auto& cells = popup.list()->panelItems;
        return i < cells.size() ? dynamic_cast<RaidPanel*>(cells[i].get()) : nullptr;
    }
};

// Sample items: 100102 raid key (8 points a unit), 100100 energy potion (5),
// 100020 bond (10), 100010 the own ore (0.5), 100023 red heart (not sold).
TEST_F(RaidPopupTest, ThePriceCoversEveryMissingUnitAndEnterOnlyWhenNothingIsMissing) {
    // The price is a sum of ceilings, one for each need entry: three ore at 0.5 make 1.5 and cost
    // 2. In the case with five items the key is named twice and stays two lines, so 8 + 5 + 10 + 1
    // + 8 gives 32. The two buttons are not opposites: an item that is not sold still counts as a
    // missing line but adds no price, and then both stay hidden.
    struct Case {
        const char* label;
        std::string need;
        std::vector<std::pair<std::string, int>> bag;
        int price;
        std::size_t lines;
        bool enter, buyAll;
    } cases[] = {
        {"not in the bag", "100102:3", {}, 24, 1, false, true},
        {"partly held", "100102:3", {{"100102", 1}}, 16, 1, false, true},
        {"held beyond the need", "100102:2", {{"100102", 5}}, 0, 0, true, false},
        {"a fraction is rounded up per item", "100010:3", {}, 2, 1, false, true},
        {"a fraction below one still costs a point", "100010:1", {}, 1, 1, false, true},
        {"two items, one complete", "100102:1,100100:2", {{"100102", 1}}, 10, 1, false, true},
        {"five items: all priced",
         "100102:1,100100:1,100020:1,100010:1,100102:1",
         {},
         32,
         5,
         false,
         true},
        {"not sold for points: neither", "100023:1", {}, 0, 1, false, false},
        {"nothing needed", "", {}, 0, 0, true, false},
    };
    for (const auto& c : cases) {
        // Empties the bag, because units held for an earlier case would lower the price of this
        // one.
        registry().setActivePlayerPackage(Value::object({{"item", Value::array()}}));
        for (const auto& [id, n] : c.bag) hold(id, n);
        RaidPopup& popup = openEntry(raidWith(c.need));
        EXPECT_EQ(popup.price(), c.price) << c.label;
        EXPECT_EQ(popup.purchaseLines().size(), c.lines) << c.label;
        EXPECT_EQ(popup.enterButton()->visible(), c.enter) << c.label;
        EXPECT_EQ(popup.buyAllButton()->visible(), c.buyAll) << c.label;
        // The caption is compared only where the button can be seen; what a hidden button says is
        // left open.
        if (c.buyAll) {
            EXPECT_EQ(text(popup.buyAllButton(), "ButtonText"),
                      "Buy all for " + std::to_string(c.price))
                << c.label;
        }
    }
}

TEST_F(RaidPopupTest, CellsShowTheFirstFourItemsHeldAgainstNeeded) {
    hold("100102", 1);
    hold("100100", 4);
    RaidPopup& popup = openEntry(raidWith("100102:3,100100:2,100020:1,100010:3,100100:6"));
    EXPECT_EQ(text(popup.art(), "TitleText"), "Raid entry");
    ASSERT_EQ(popup.list()->panelItems.size(), 4u);
    struct Case {
        std::size_t cell;
        const char *name, *count, *price;
        bool buttons;
    } cases[] = {
        {0, "Raid key", "1/3", "8 gems", true},
        {1, "Energy potion", "4/2", "5 gems", false},
        {2, "Bond", "0/1", "10 gems", true},
        {3, "Own ore", "0/3", "1 gems", true},
    };
    for (const auto& c : cases) {
        RaidPanel* p = cell(popup, c.cell);
        ASSERT_NE(p, nullptr) << c.cell;
        EXPECT_TRUE(p->visible()) << c.cell;
        EXPECT_EQ(text(p->art(), "mname"), c.name) << c.cell;
        EXPECT_EQ(text(p->art(), "mcount"), c.count) << c.cell;
        // The price is that of one unit, not of the missing number: the key cell says 8 although
        // two are missing, and ore at 0.5 is rounded up to 1. The captions are filled in even for
        // the complete potion cell, whose buttons are hidden.
        EXPECT_EQ(text(p->art()->getChild<Clip>("buy"), "SelectButtonText"), c.price) << c.cell;
        EXPECT_EQ(text(p->art()->getChild<Clip>("request"), "SelectButtonText"), "Ask friends");
        EXPECT_EQ(p->art()->getChild<Clip>("buy")->visible(), c.buttons) << c.cell;
        EXPECT_EQ(p->art()->getChild<Clip>("request")->visible(), c.buttons) << c.cell;
    }
    EXPECT_EQ(cell(popup, 0)->picture()->currentUrl(), "/assets/item/raid_key.png");
    // The fifth entry has no cell but is priced: 16 + 10 + 2 + 10.
    EXPECT_EQ(popup.price(), 38);
    // Keys, bond, ore and the second potion entry are missing; the first potion entry is complete
    // with 4 of 2. The fifth entry asks for 6 and is set against the same 4 potions, not against
    // what the second entry leaves over, so 2 are missing and cost 10.
    EXPECT_EQ(popup.purchaseLines().size(), 4u);
    // The page arrows stay hidden.
    for (const auto& arrow : {popup.list()->stepLeftButton(), popup.list()->stepRightButton()})
        if (arrow) {
            EXPECT_FALSE(arrow->visible());
        }
    // A short list leaves the other cells hidden.
    RaidPopup& one = openEntry(raidWith("100102:1"));
    EXPECT_TRUE(cell(one, 0)->visible());
    // The cell object exists even without an entry, so hiding is what is checked here, not
    // absence.
    EXPECT_FALSE(cell(one, 1)->visible());
}

TEST_F(RaidPopupTest, BuyingSingleUnitsUntilCompleteTurnsBuyAllIntoEnter) {
    RaidPopup& popup = openEntry(raidWith("100102:2"));
    RaidPanel* key = cell(popup, 0);
    ASSERT_NE(key, nullptr);
    for (int bought = 1; bought <= 2; ++bought) {
        click(key->art()->getChild<Clip>("buy"));
        // The points fall at the click, before any reply: 50, then 42, then 34.
        EXPECT_EQ(player->points, 50 - 8 * bought);
        ASSERT_EQ(proxy->names().back(), "BuySouceByCash");
        const Value line = lastParams()["source"][0];
        EXPECT_EQ(line["id"].toString(), "100102");
        EXPECT_EQ(line["num"].toInt32(), 1);
        EXPECT_EQ(line["type"].toString(), "fictional");
        // The unit is the player's once the server has sold it.
        EXPECT_EQ(held("100102"), bought - 1);
        // The reply names the total the player already has after the click, so the price is not
        // taken a second time.
        proxy->replyLast(Value::object({{"points", 50 - 8 * bought}}));
        EXPECT_EQ(held("100102"), bought);
        // The same cell is read again without reopening the popup, so the reply itself has to
        // refresh the count.
        EXPECT_EQ(text(key->art(), "mcount"), std::to_string(bought) + "/2");
    }
    EXPECT_FALSE(key->art()->getChild<Clip>("buy")->visible());
    EXPECT_FALSE(key->art()->getChild<Clip>("request")->visible());
    EXPECT_TRUE(popup.enterButton()->visible());
    EXPECT_FALSE(popup.buyAllButton()->visible());
    // Enter sends nothing, takes nothing from the bag and closes.
    const std::size_t sent = proxy->sent.size();
    click(popup.enterButton());
    frames(1);
    // Compared with the count taken just before the click, since the two purchases are still in
    // the sent list.
    EXPECT_EQ(proxy->sent.size(), sent);
    EXPECT_EQ(held("100102"), 2);
    EXPECT_EQ(shown<RaidPopup>(), nullptr);
}

TEST_F(RaidPopupTest, ACellPurchaseRefusedOrUnpaidTakesNothing) {
    RaidPopup& popup = openEntry(raidWith("100102:2"));
    RaidPanel* key = cell(popup, 0);
    // Refused: the points come back and the bag and the count stay.
    click(key->art()->getChild<Clip>("buy"));
    EXPECT_EQ(player->points, 42);
    // The fault has to undo exactly what the click took: 42 plus the unit price of 8 gives 50
    // again.
    failLast();
    EXPECT_EQ(player->points, 50);
    EXPECT_EQ(held("100102"), 0);
    EXPECT_EQ(text(key->art(), "mcount"), "0/2");
    // Too few points: told so, nothing sent, the popup stays.
    player->points = 7;
    const std::size_t sent = proxy->sent.size();
    click(key->art()->getChild<Clip>("buy"));
    // Seven points are one short of the unit price of 8, so the check must come before the points
    // are taken and the command is sent.
    EXPECT_EQ(proxy->sent.size(), sent);
    EXPECT_EQ(player->points, 7);
    // The text lands in shown and not in confirms, which showConfirm fills: this is a notice, not
    // a question with an answer to wait for.
    EXPECT_EQ(confirms.shown.back(), "Not enough gems");
    EXPECT_NE(shown<RaidPopup>(), nullptr);
    // Asking friends sends nothing and says it is not offered.
    click(key->art()->getChild<Clip>("request"));
    EXPECT_EQ(proxy->sent.size(), sent);
    EXPECT_EQ(confirms.shown.back(), "Not offered");
}

TEST_F(RaidPopupTest, BuyAllSendsEveryMissingUnitAndTheBagGetsThemOnSuccess) {
    // The points sit around the price of 26. Exactly 26 is enough and leaves 0, while 25 sends
    // nothing. With 40 the click leaves 14 and the refusal brings back 40, and the bag keeps its
    // one key and no potions.
    struct Case {
        const char* label;
        int points;
        bool sent, succeed;
        int pointsAfter, keysAfter, potionsAfter;
    } cases[] = {
        {"exactly the price", 26, true, true, 0, 3, 2},
        {"refused", 40, true, false, 40, 1, 0},
        {"too few points", 25, false, false, 25, 1, 0},
    };
    for (const auto& c : cases) {
        registry().setActivePlayerPackage(Value::object({{"item", Value::array()}}));
        hold("100102", 1);
        player->points = c.points;
        // Cleared so that an empty list after the click means this case sent nothing.
        proxy->sent.clear();
        // Two keys (16 points) and two potions (10) are missing.
        RaidPopup& popup = openEntry(raidWith("100102:3,100100:2"));
        ASSERT_EQ(popup.price(), 26) << c.label;
        click(popup.buyAllButton());
        frames(1);
        // Buy all closes the popup whatever the outcome.
        EXPECT_EQ(shown<RaidPopup>(), nullptr) << c.label;
        ASSERT_EQ(!proxy->sent.empty(), c.sent) << c.label;
        if (c.sent) {
            const Value lines = lastParams()["source"];
            // One command carries both items, each with its missing number: 3 keys needed less 1
            // held makes 2, not 3.
            ASSERT_EQ(lines.size(), 2u) << c.label;
            EXPECT_EQ(lines[0]["id"].toString(), "100102") << c.label;
            EXPECT_EQ(lines[0]["num"].toInt32(), 2) << c.label;
            EXPECT_EQ(lines[1]["id"].toString(), "100100") << c.label;
            EXPECT_EQ(lines[1]["num"].toInt32(), 2) << c.label;
            // Read before the reply, so it shows the points being taken with the sending and not
            // with the answer.
            EXPECT_EQ(player->points, c.points - 26) << c.label;
            if (c.succeed)
                proxy->replyLast(Value::object({{"points", c.points - 26}}));
            else
                failLast();
        } else {
            EXPECT_EQ(confirms.shown.back(), "Not enough gems") << c.label;
        }
        EXPECT_EQ(player->points, c.pointsAfter) << c.label;
        EXPECT_EQ(held("100102"), c.keysAfter) << c.label;
        EXPECT_EQ(held("100100"), c.potionsAfter) << c.label;
    }
}

TEST_F(RaidPopupTest, EntryNeedsThatCannotBeReadOfferNeitherEnterNorBuyAll) {
    // The entries in turn lack a count, have letters for an id, name an id that does not resolve,
    // have letters for a count, leave a gap between two good entries, have a third part, and ask
    // for a negative number. One bad entry spoils the whole need: the gap case offers nothing
    // although both its neighbours are readable.
    for (const char* need : {"100102", "abc:1", "999999:1", "100102:x", "100102:1,,100100:1",
                             "100102:1:2", "100102:-1"}) {
        RaidPopup& popup = openEntry(raidWith(need));
        EXPECT_FALSE(popup.enterButton()->visible()) << need;
        EXPECT_FALSE(popup.buyAllButton()->visible()) << need;
        const std::size_t sent = proxy->sent.size();
        // Calls the handler directly, because a hidden button cannot be clicked on the stage. The
        // handler has to refuse by itself and not rely on the buttons being hidden.
        popup.onClick();
        EXPECT_EQ(proxy->sent.size(), sent) << need;
        EXPECT_EQ(player->points, 50) << need;
    }
}

}  // namespace
}  // namespace dvk::test
