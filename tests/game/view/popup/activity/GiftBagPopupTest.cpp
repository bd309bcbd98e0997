// The newbie gift bag over the sample database: the button by campaign
// progress, what the bag's entries fill, the claim and its reply, and that
// the loading screen goes on every reply and fault.

#include "LoginBoardsStage.h"
#include "Screenshot.h"
#include "game/model/ActivityGiftbag.h"
#include "game/model/player/PlayerPVEStatus.h"
#include "game/view/components/shared/Image.h"
#include "game/view/popup/GiftBagPopup.h"

namespace dvk::test {
namespace {

// The sample's row 100: "Item:100001:1000,Item:100100:1,Equipment:811001:1_1",
// condition map 1010103.
constexpr std::int32_t kCondition = 1010103;

// Opens the newbie gift bag at a chosen campaign progress and records what it asks of the rest of
// the game: maps opened, icons removed, and the loading screen as a balance of shows and hides.
class GiftBag : public LoginBoardsStage {
protected:
    void SetUp() override {
        LoginBoardsStage::SetUp();
        AppConfig::text.populate(
            "xinshoutitle=Newbie gift\nxinshou=Pass the map to claim.\n"
            "start=Go\npvp_reward_text=Claim\nclose=Close\n");
        MapConfig::getInstance().populate({{"assets_url", "/assets/"},
                                           {"icon_assets_url", "/assets/icon/$.png"},
                                           {"item_assets_url", "/assets/item/$.png"}});
        GiftBagPopup::reset();
        // The hook is static and captures this fixture, so TearDown has to replace it before the
        // fixture goes. A call without an island is recorded as 0.
        GiftBagPopup::setOpenPveMap(
            [this](std::optional<std::int32_t> island) { opened.push_back(island ? *island : 0); });
        ports.showLoadingScreen = [this] { ++masks; };
        ports.hideLoadingScreen = [this] { --masks; };
        // The popup does not close itself here by magic: the claim's handling asks through this
        // port, which finds the bag by its shared instance and does nothing if there is none.
        ports.closeGiftBag = [this] {
            if (auto bag = GiftBagPopup::instance()) bag->close();
        };
        ports.closeActive = [this](int id) { closedIcons.push_back(id); };
        player->pveBattleStatus = std::make_shared<PlayerPVEStatus>();
    }
    void TearDown() override {
        GiftBagPopup::reset();
        GiftBagPopup::setOpenPveMap({});
        LoginBoardsStage::TearDown();
    }
    // Progress is set before opening because the button's label is decided from it. The frames let
    // the old popup go and the new one appear.
    GiftBagPopup& openBag(std::int32_t nowmapindex) {
        player->pveBattleStatus->nowmapindex = nowmapindex;
        PopupManager::instance().closeAll();
        frames(1);
        GiftBagPopup::open(GiftBagPopup::XINSHOULIBAO);
        frames(2);
        auto bag = GiftBagPopup::instance();
        if (!bag) throw std::runtime_error("no gift bag");
        return *bag;
    }
    // Lists the children in display order. A child that is not an Image has no address to compare
    // and appears as "<icon>", so the length still shows doubled or absent children.
    static std::vector<std::string> urls(const SpritePtr& area) {
        std::vector<std::string> out;
        for (int i = 0; i < area->numChildren(); ++i)
            if (auto image =
                    std::dynamic_pointer_cast<Image>(area->children()[static_cast<std::size_t>(i)]))
                out.push_back(image->currentUrl());
            else
                out.push_back("<icon>");
        return out;
    }
    std::vector<int> opened;
    std::vector<int> closedIcons;
    int masks = 0;
};

// The progress value names the next map to play, so being equal to the condition is not enough: at
// 1010103 the map is still ahead, and 1010104 is the first value tried that allows the claim.
TEST_F(GiftBag, TheButtonLeadsToTheMapUntilItIsPassed) {
    struct Case {
        const char* what;
        std::int32_t nowmapindex;
        const char* label;
        bool sends;
    };
    const std::vector<Case> cases = {
        {"the map is the next one", kCondition, "Go", false},
        {"an earlier map", kCondition - 1, "Go", false},
        {"the map passed", kCondition + 1, "Claim", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        opened.clear();
        GiftBagPopup& bag = openBag(c.nowmapindex);
        EXPECT_EQ(bag.buttonLabel(), c.label);
        EXPECT_TRUE(bag.buttonEnabled());
        // The sent list runs on through the cases, so each is measured from its own start.
        const std::size_t before = proxy->sent.size();
        click(bag.buttonArea());
        frames(2);
        if (c.sends) {
            ASSERT_EQ(proxy->sent.size(), before + 1);
            EXPECT_EQ(lastCommand(), "ActivityGiftBag");
            EXPECT_EQ(lastParams()["act"].toString(), "xinshoulibao");
            EXPECT_EQ(lastParams()["activityid"].toInt32(), 100);
            // While the claim waits for its reply the button is off, so a second click cannot send
            // another.
            EXPECT_FALSE(bag.buttonEnabled());
            EXPECT_EQ(masks, 1);
            EXPECT_TRUE(PopupManager::instance().holds(&bag));
            // Answers the claim with a fault so that it is not left pending when the test ends.
            failLast();
        } else {
            EXPECT_EQ(proxy->sent.size(), before);
            // Map 1010103 lies on island 2000001.
            EXPECT_EQ(opened, std::vector<int>{2000001});
            EXPECT_FALSE(PopupManager::instance().holds(&bag));
        }
    }
}

TEST_F(GiftBag, TheEntriesFillTheSlotsAndAReopeningShowsThemOnce) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        GiftBagPopup& bag = openBag(kCondition);
        // A second initData while it shows replaces, never doubles.
        bag.initData(GiftBagPopup::XINSHOULIBAO);
        // The three entries of row 100 go to slots 1 to 3 in their order. The equipment entry
        // 811001 with 1_1 leads to the picture 811001_1, and the coin entry is drawn as an icon
        // without an address.
        EXPECT_EQ(bag.entries().size(), 3u);
        EXPECT_EQ(urls(bag.slot(1)), std::vector<std::string>{"<icon>"});  // the coin icon
        EXPECT_EQ(urls(bag.slot(2)), std::vector<std::string>{"/assets/item/energy_potion.png"});
        EXPECT_EQ(urls(bag.slot(3)), std::vector<std::string>{"/assets/equipment/811001_1.png"});
        EXPECT_EQ(bag.slot(4)->numChildren(), 0);
        EXPECT_EQ(bag.slot(5)->numChildren(), 0);  // no pet in the sample bag
        EXPECT_EQ(urls(bag.pictureArea()), std::vector<std::string>{"/assets/icon/100_img.png"});
        bag.close();
        frames(2);
        // The bag is read after its closing, which has to empty it; entries kept here would show
        // up twice in the second round.
        EXPECT_TRUE(bag.entries().empty());
        EXPECT_EQ(bag.pictureArea()->numChildren(), 0);
    }
}

TEST_F(GiftBag, AClaimReplyPaysClosesAndRemovesTheIcon_AnyReplyOrFaultDropsTheLoadingScreen) {
    struct Case {
        const char* what;
        Value reply;  // undefined: a fault
        bool closes;
    };
    const std::vector<Case> cases = {
        {"paid",
         Value::object({{"reward", Value::object({{"Account", Value::object({{"coin", 1000}})}})}}),
         true},
        {"a reply without reward", Value::object({{"activity", Value::object()}}), false},
        {"a fault", Value(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        closedIcons.clear();
        masks = 0;
        // Read anew for each case, because the paid case leaves the player 1000 coins richer for
        // those after it.
        const std::int32_t coin = player->coin;
        GiftBagPopup& bag = openBag(kCondition + 1);
        click(bag.buttonArea());
        ASSERT_EQ(masks, 1);
        // An undefined reply cannot be sent as an answer, so it marks the case that fails the
        // command instead.
        if (c.reply.isUndefined())
            failLast();
        else
            proxy->replyLast(c.reply);
        frames(2);
        // One show at the click and one hide with the answer bring the balance to 0; a second hide
        // would make it -1.
        EXPECT_EQ(masks, 0);
        EXPECT_EQ(PopupManager::instance().holds(&bag), !c.closes);
        // The icon is removed under the activity's id, 100, and only when a reward was paid.
        // Without one the bag stays open and the icon stays.
        EXPECT_EQ(closedIcons, c.closes ? std::vector<int>{100} : std::vector<int>{});
        EXPECT_EQ(player->coin, coin + (c.closes ? 1000 : 0));
        // The button waits for the next opening.
        EXPECT_FALSE(bag.buttonEnabled());
    }
}

TEST_F(GiftBag, ThePicture) {
    // Progress is past the condition, so the picture shows the bag with its claim button.
    openBag(kCondition + 1);
    frames(3);
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "activity/newbie_gift_bag", o));
}

}  // namespace
}  // namespace dvk::test
