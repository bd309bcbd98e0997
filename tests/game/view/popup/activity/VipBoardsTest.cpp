// The VIP gift boards over the sample database: the daily bags' panels, the
// claim button by VIP state and by the last daily claim's whole date, and
// claims whose message (and the beginner icon's removal) waits for the
// server's success.

#include "LoginBoardsStage.h"
#include "Screenshot.h"
#include "game/view/popup/vip/VipBoards.h"
#include "game/view/popup/vip/VipRewardPanel.h"
#include "proxy/GameSession.h"

namespace dvk::test {
namespace {

// Extends the login fixture with the VIP texts, the HUD icon hook and a switch for the player's
// VIP state.
class VipBoards : public LoginBoardsStage {
protected:
    void SetUp() override {
        LoginBoardsStage::SetUp();
        AppConfig::text.populate(
            "viptoop19=VIP gift bags\nviptoop3=VIPs get a bag a day\nviptoop16=Daily bags\n"
            "viptoop17=By level\nviptoop18=Yearly\nviptoop10=Claim\nviptoop23=Become a VIP\n"
            "viptoop24=The bag is yours\nReceived=Received\ncoin=Coins\npoints=Gems\n"
            "energy_potion=Energy potion\nclose=Close\n");
        // This hook is static and captures the fixture, so TearDown has to clear it. The names it
        // collects show whether the beginner icon was asked to go.
        VIPBeginnerPopup::setHideHudIcon(
            [this](const std::string& name) { hidden.push_back(name); });
        ports.refreshActivityIcon = [this] { ++redraws; };
        // The record lives in a singleton that outlasts a test, so it starts out empty here;
        // otherwise a claim date from one test could disable the button in the next.
        GameObjectManager::getInstance().dailyReward = Value::object();
    }
    void TearDown() override {
        VIPBeginnerPopup::setHideHudIcon({});
        LoginBoardsStage::TearDown();
    }
    // The session marks a valid VIP with 1 and any other player with 0. Set it before opening a
    // board, since the beginner button's label depends on it.
    void vip(bool on) { session->vip_obj.set("is_valid", on ? 1 : 0); }
    // Opens either kind of VIP board. As in openBoard, earlier popups are closed first and the
    // returned reference lasts only as long as the popup itself.
    template <class T>
    T& openVip() {
        PopupManager::instance().closeAll();
        frames(1);
        T::open();
        frames(2);
        auto board = shown<T>();
        if (!board) throw std::runtime_error("no VIP board");
        return *board;
    }
    std::vector<std::string> hidden;
    int redraws = 0;
};

TEST_F(VipBoards, EachDailyBagIsOneLineOfPanels) {
    VIPPrivilegePopup& board = openVip<VIPPrivilegePopup>();
    // Rows 1 to 3 of three entries each; row 99 is the yearly bag.
    ASSERT_EQ(board.panels().size(), 9u);
    const double w = board.panels()[0]->panelWidth(), h = board.panels()[0]->panelHeight();
    // Panels run entry by entry and then row by row, so i = 5 is row 1, entry 2. Its x is 45 +
    // 4w/3 + 10, because panels advance by two thirds of their width plus 5, and its y is 169 + h
    // + 1.
    for (std::size_t i = 0; i < 9; ++i) {
        const int row = static_cast<int>(i / 3), e = static_cast<int>(i % 3);
        EXPECT_DOUBLE_EQ(board.panels()[i]->x(), 45 + e * (w * 2 / 3) + e * 5) << i;
        EXPECT_DOUBLE_EQ(board.panels()[i]->y(), 169 + row * (h + 1)) << i;
    }
    EXPECT_EQ(text(board.panels()[0]->art(), "t1"), "X500");
    // The yearly bag is a line of text joined from the item's name and count, and adds no panels
    // to the nine.
    EXPECT_EQ(text(board.art(), "yearReward"), "GemsX100");
    EXPECT_EQ(text(board.art(), "TitleText"), "VIP gift bags");
    frames(2);
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "activity/vip_privilege", o));
}

// An item's name comes from the text table where SetUp supplies one, as with "Energy potion". The
// pet gives the key "pet_910101" itself, and an entry that cannot be read gives no name.
TEST_F(VipBoards, EntryNamesAndTheHorseTicket) {
    EXPECT_EQ(vipboards::entryName("Item:120001:1"), "马票");
    EXPECT_EQ(vipboards::entryName("Item:100100:2"), "Energy potion");
    EXPECT_EQ(vipboards::entryName("Pet:910101:1"), "pet_910101");
    EXPECT_EQ(vipboards::entryName("Equipment:811001:1_1"), "");  // no name lookup for gear
    EXPECT_EQ(vipboards::entryName("junk"), "");
    // The panel is built on its own, outside any board, and still drives the hover tip that the
    // context shares.
    auto panel = VipRewardPanel::make("Item:120001:1");
    ASSERT_TRUE(panel);
    MouseEvent over(MouseEvent::ROLL_OVER, {});
    panel->dispatchEvent(over);
    EXPECT_TRUE(context.hoverTip().shown());
    EXPECT_EQ(context.hoverTip().label(), "马票");
    MouseEvent out(MouseEvent::ROLL_OUT, {});
    panel->dispatchEvent(out);
    EXPECT_FALSE(context.hoverTip().shown());
}

// The same whole-date rule as on the login board, but the record is read from GameObjectManager
// instead of being passed in, so it has to be stored before the board opens.
TEST_F(VipBoards, TheDailyClaimWaitsForTheNextCalendarDate) {
    vip(true);
    const double claimed = localMs(2027, 3, 3, 23, 30) / 1000;
    struct Case {
        const char* when;
        Value record;
        double now;
        bool enabled;
    };
    // The second row keeps the day number 3 and changes only the month, so a comparison of day
    // numbers would wrongly leave the button disabled.
    const std::vector<Case> cases = {
        {"the same day", Value::object({{"updatetime", claimed}}), localMs(2027, 3, 3, 23, 50),
         false},
        {"the same day of the next month", Value::object({{"updatetime", claimed}}),
         localMs(2027, 4, 3, 23, 40), true},
        {"updatetime 0", Value::object({{"updatetime", 0}}), localMs(2027, 3, 3, 23, 50), true},
        {"no updatetime", Value::object(), localMs(2027, 3, 3, 23, 50), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        setNow(c.now);
        GameObjectManager::getInstance().dailyReward = c.record;
        VIPPrivilegePopup& board = openVip<VIPPrivilegePopup>();
        EXPECT_EQ(board.claimButton()->mouseEnabled(), c.enabled);
        EXPECT_EQ(text(board.claimButton(), "ButtonText"), c.enabled ? "Claim" : "Received");
    }
}

// For a VIP the click sends one command and closes the board at once, while the message and the
// icon's removal wait for the reply. Without VIP the click closes the board and sends nothing.
TEST_F(VipBoards, AClaimIsConfirmedOnlyBySuccess_ANonVipOnlyCloses) {
    struct Case {
        const char* what;
        bool beginner, isVip, success;
        int messages, hides;
    };
    const std::vector<Case> cases = {
        {"privilege, taken", false, true, true, 1, 0},
        {"privilege, refused", false, true, false, 0, 0},
        {"privilege, no VIP", false, false, false, 0, 0},
        {"beginner, taken", true, true, true, 1, 1},
        {"beginner, refused", true, true, false, 0, 0},
        {"beginner, no VIP", true, false, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vip(c.isVip);
        // Both lists collect across cases, so they are emptied before each one.
        boxes.shown.clear();
        hidden.clear();
        const std::size_t before = proxy->sent.size();
        // A base pointer lets both board types share the checks below. After the click it serves
        // only to ask whether the manager still holds the popup.
        Popup* board = nullptr;
        ClipPtr button;
        if (c.beginner) {
            auto& b = openVip<VIPBeginnerPopup>();
            board = &b;
            button = b.claimButton();
            // The label already tells the two outcomes apart: a player without VIP is invited to
            // become one instead of being offered a claim.
            EXPECT_EQ(text(button, "ButtonText"), c.isVip ? "Claim" : "Become a VIP");
        } else {
            auto& b = openVip<VIPPrivilegePopup>();
            board = &b;
            button = b.claimButton();
        }
        click(button);
        frames(2);
        EXPECT_FALSE(PopupManager::instance().holds(board));
        // The remaining checks concern the command and its reply, and this case has neither.
        if (!c.isVip) {
            EXPECT_EQ(proxy->sent.size(), before);
            continue;
        }
        ASSERT_EQ(proxy->sent.size(), before + 1);
        EXPECT_EQ(lastCommand(), "DailyLogin");
        EXPECT_EQ(lastParams()["act"].toString(), c.beginner ? "vipbegginer" : "vipdaily");
        EXPECT_TRUE(boxes.shown.empty());  // nothing before the reply
        if (c.success)
            proxy->replyLast(Value::object({{"daily_record", Value::object()}}));
        else
            failLast();
        // Only the confirmation text is counted, so any other message box, for instance one about
        // the refusal, does not affect the result. Each comparison adds 0 or 1.
        std::size_t confirmations = 0;
        for (const std::string& m : boxes.shown) confirmations += m == "The bag is yours";
        EXPECT_EQ(confirmations, static_cast<std::size_t>(c.messages));
        // Only a successful beginner claim hides an icon; a successful privilege claim shows the
        // message and leaves the HUD alone.
        EXPECT_EQ(hidden.size(), static_cast<std::size_t>(c.hides));
    }
}

// Cells are filled in entry order, so r1 and r2 show the counts 20 and 2, and the third cell has
// no entry to show.
TEST_F(VipBoards, TheBeginnerBagFillsItsCells) {
    VIPBeginnerPopup& board = openVip<VIPBeginnerPopup>();
    // Row 100: "Item:100000:20,Item:100100:2".
    EXPECT_EQ(text(board.art(), "r1"), "X20");
    EXPECT_EQ(text(board.art(), "r2"), "X2");
    EXPECT_EQ(text(board.art(), "r3"), "");
    // Cell c2 belongs to the second entry, Item:100100, so its tip shows that item's name.
    auto cell = board.art()->getChild<DisplayContainer>("c2");
    MouseEvent over(MouseEvent::ROLL_OVER, {});
    cell->dispatchEvent(over);
    EXPECT_EQ(context.hoverTip().label(), "Energy potion");
}

}  // namespace
}  // namespace dvk::test
