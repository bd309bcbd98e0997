// The gamble screen and its token exchange on a stage over the sample
// database and the generated art: the capped prices and what a draw sends,
// the gain message, the exchange's places and its guard against spending
// tokens twice, the way back, and what missing data shows.

#include <cmath>

#include "LoginBoardsStage.h"
#include "Screenshot.h"
#include "game/model/player/PlayerGamble.h"
#include "game/model/player/PlayerGambleExchange.h"
#include "game/model/player/PlayerPet.h"
#include "game/view/popup/GambleExchangePopup.h"
#include "game/view/popup/GamblePopup.h"

namespace dvk::test {
namespace {

// Makes one row in the shape that both assignGamble and a reply's "gamble" list use: times is the
// price multiplier, reward_num the tokens held.
Value gambleEntry(int id, int times, int tokens) {
    return Value::object({{"gambleid", id}, {"times", times}, {"reward_num", tokens}});
}

// The cost is a token kind and a count joined by a colon, so "2:10" asks for ten of the tokens
// that gamble 2 gives. The pet kind goes in behind the "Pet:" prefix.
Value offer(int id, const std::string& pet, const std::string& cost) {
    return Value::object({{"id", id}, {"status", 0}, {"exchange", "Pet:" + pet}, {"cost", cost}});
}

// Sets up the texts, asset path, ports and player that both screens need. Commands are recorded by
// the base stage's proxy and refusals collect in messages, so a test can check that a click did
// exactly one of the two.
class Gamble : public LoginBoardsStage {
protected:
    void SetUp() override {
        LoginBoardsStage::SetUp();
        // The expected strings in the tests are put together from these: "Not enough {0}." with
        // points gives "Not enough gems.", and sell_coin with gamble_1 gives "Coins 2 gold
        // tokens".
        AppConfig::text.populate(
            "gamble=Lucky draw\ngamble_1=gold tokens\ngamble_2=silver tokens\n"
            "gambleexchange=Token exchange\nbackgamble=Back to the draw\nsell_coin=Coins\n"
            "strengthen_error1=Not enough {0}.\npoints=gems\nrequires=Requires\n"
            "Receive=Receive\nReceived=Received\nclose=Close\n");
        MapConfig::getInstance().populate({{"assets_url", "/assets/"}});
        // Both screens are reached through a static instance that outlasts a test, so they are
        // reset here and again in TearDown to keep the state of one test out of the next.
        GamblePopup::reset();
        GambleExchangePopup::reset();
        // made() is asked first, so a reply handled while only the exchange is in use leaves the
        // gamble screen alone. The port below does the same the other way round.
        ports.updataGamble = [] {
            if (GamblePopup::made()) GamblePopup::instance()->updataGamble();
        };
        ports.initGambleExchange = [] {
            if (GambleExchangePopup::made()) GambleExchangePopup::instance()->initPetInfo();
        };
        // Keeps only the text. The callback is dropped, so no test here goes on past a
        // confirmation.
        ports.showConfirm = [this](const std::string& text, std::function<void()>) {
            messages.push_back(text);
        };
        // The starting point for tests that set nothing else: 100 points, both gambles at
        // multiplier 1 and no tokens.
        player->points = 100;
        setGambles(Value::array({gambleEntry(1, 1, 0), gambleEntry(2, 1, 0)}));
    }
    void TearDown() override {
        GamblePopup::reset();
        GambleExchangePopup::reset();
        LoginBoardsStage::TearDown();
    }
    void setGambles(const Value& list) { player->assignGamble(list); }
    // Dereferences without a check, so the id must be in the list that was set last.
    PlayerGamble& entry(int id) { return *player->getPlayerGambleById(id); }
    // Closes whatever is open and runs a frame before opening, so that each call is a real
    // reopening. It throws instead of asserting because it returns a reference, and the fatal
    // gtest macros work only in functions returning void.
    GamblePopup& openGamble() {
        PopupManager::instance().closeAll();
        frames(1);
        GamblePopup::open();
        frames(2);
        auto screen = GamblePopup::instance();
        if (!screen) throw std::runtime_error("no gamble screen");
        return *screen;
    }
    // Follows the same order as openGamble. A second call gives back the same object, so
    // references taken from an earlier call stay usable as long as no reset comes between.
    GambleExchangePopup& openExchange() {
        PopupManager::instance().closeAll();
        frames(1);
        GambleExchangePopup::open();
        frames(2);
        auto screen = GambleExchangePopup::instance();
        if (!screen) throw std::runtime_error("no exchange screen");
        return *screen;
    }
    // Puts the pet straight into the player's list without an exchange. The tests call it before
    // opening the exchange, so that the place is drawn as received.
    void own(const std::string& kind) {
        auto pet = std::make_shared<PlayerPet>();
        pet->setItemid(kind);
        player->pets().push_back(pet);
    }
    std::vector<std::string> messages;
};

// Gamble 1 of the sample: cash_cost 2, max_cost 20.
TEST_F(Gamble, ThePriceIsTheMultiplierTimesTheCostCappedAndGuardsTheDraw) {
    struct Case {
        const char* what;
        int times;
        std::int32_t points;
        const char* label;
        bool sends;
    };
    // The price is times × 2, held between 0 and 20. Multiplier 3 gives 6, which 5 points do not
    // cover; 15 gives 30 and is cut to 20. 2000000000 gives 4000000000, which would wrap to a
    // negative number in 32 signed bits, so the cap has to be applied to the wide product. -3
    // gives -6 and is raised to 0.
    const std::vector<Case> cases = {
        {"the first draw", 1, 100, "x2", true},
        {"multiplier 0 draws whatever the points", 0, 0, "x0", true},
        {"capped, and exactly max_cost points draw", 15, 20, "x20", true},
        {"one point short of the cap", 15, 19, "x20", false},
        {"short of the plain price", 3, 5, "x6", false},
        {"a product past 32 bits stays capped", 2000000000, 20, "x20", true},
        {"a negative multiplier prices nothing", -3, 0, "x0", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one fixture, so a refusal from an earlier case must not be counted
        // again.
        messages.clear();
        // Gamble 2 stays at multiplier 1 and must read "x5" in each case, which shows that the two
        // prices do not mix.
        setGambles(Value::array({gambleEntry(1, c.times, 0), gambleEntry(2, 1, 0)}));
        player->points = c.points;
        // No reply is given in this test, so the buttons stay disabled after a case that sends.
        // Opening the screen again is what enables them for the next one.
        GamblePopup& screen = openGamble();
        EXPECT_EQ(screen.priceText(1), c.label);
        EXPECT_EQ(screen.priceText(2), "x5");
        // The button is enabled even when the points are short, because the price is checked at
        // the click. Without this assertion a dead button would look like a refused draw.
        ASSERT_TRUE(screen.drawEnabled(1));
        // The proxy keeps the commands of all cases, so the count is compared with the one just
        // before the click.
        const std::size_t before = proxy->sent.size();
        click(screen.drawButton(1));
        if (c.sends) {
            ASSERT_EQ(proxy->sent.size(), before + 1);
            EXPECT_EQ(lastCommand(), "GambleGame");
            // A draw names its gamble in gambleids and leaves gambleexchangeid at 0. An exchange
            // uses the same two parameters the other way round, with gambleids empty.
            EXPECT_EQ(lastParams()["act"].toString(), "gamble");
            EXPECT_TRUE(lastParams()["gambleids"].deepEquals(Value::array({1})));
            EXPECT_EQ(lastParams()["gambleexchangeid"].toInt32(), 0);
            // Both buttons wait, though only gamble 1 was drawn, so a second draw cannot overlap
            // the first.
            EXPECT_FALSE(screen.drawEnabled(1));
            EXPECT_FALSE(screen.drawEnabled(2));
            EXPECT_TRUE(messages.empty());
            // Points are not taken on this side.
            EXPECT_EQ(player->points, c.points);
        } else {
            // A refusal leaves the button enabled: nothing is under way, so there is no reply to
            // wait for.
            EXPECT_EQ(proxy->sent.size(), before);
            EXPECT_EQ(messages, std::vector<std::string>{"Not enough gems."});
            EXPECT_TRUE(screen.drawEnabled(1));
        }
    }
}

// Two draws in a row, one answered and one failed. The answer refreshes the screen and enables
// both buttons; the fault does neither, and the buttons stay disabled until the screen is opened
// again.
TEST_F(Gamble, TheReplySetsThePointsAndTokensAndAFaultLeavesTheDrawsDisabled) {
    setGambles(Value::array({gambleEntry(1, 1, 3), gambleEntry(2, 1, 0)}));
    GamblePopup& screen = openGamble();
    click(screen.drawButton(1));
    // The new multiplier 2 makes the price 2 × 2, hence "x4" below. The 98 points are the 100 of
    // SetUp less the first price of 2, and they come from the reply, not from a sum on this side.
    proxy->replyLast(Value::object(
        {{"gamble", Value::array({gambleEntry(1, 2, 5), gambleEntry(2, 1, 0)})}, {"points", 98}}));
    frames(1);
    EXPECT_EQ(player->points, 98);
    EXPECT_EQ(entry(1).reward_num, 5);
    EXPECT_EQ(screen.priceText(1), "x4");
    EXPECT_TRUE(screen.drawEnabled(1));
    EXPECT_TRUE(screen.drawEnabled(2));
    // 98 points cover the price of 5, so this draw is sent and there is a command to fail.
    click(screen.drawButton(2));
    failLast();
    frames(2);
    EXPECT_FALSE(screen.drawEnabled(1));
    EXPECT_FALSE(screen.drawEnabled(2));
    EXPECT_EQ(player->points, 98);
    // The next opening enables them again.
    openGamble();
    EXPECT_TRUE(screen.drawEnabled(2));
}

// The message needs a seen count above 0 and a new count above the seen one: 3 to 5 shows a gain
// of 2, while 0 to 4 shows nothing although four tokens were added.
TEST_F(Gamble, AGainRisesAsAMessageOnlyFromASeenCount) {
    struct Case {
        const char* what;
        int seen, now;
        bool message;
    };
    const std::vector<Case> cases = {
        {"a first count of 0 shows no message", 0, 4, false},
        {"a gain from a seen count", 3, 5, true},
        {"an unchanged count", 5, 5, false},
        {"a lower count", 5, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Drops the counts seen in the case before. Opening then takes the case's own count as
        // seen, as the lastSeen check confirms.
        GamblePopup::reset();
        setGambles(Value::array({gambleEntry(1, 1, c.seen), gambleEntry(2, 1, 0)}));
        GamblePopup& screen = openGamble();
        EXPECT_EQ(screen.lastSeen(1), c.seen);
        // Changes the model and calls the refresh by hand, which is what the updataGamble port
        // does after a reply.
        entry(1).reward_num = c.now;
        screen.updataGamble();
        const auto& gain = screen.gainMessage(1);
        EXPECT_EQ(gain->visible(), c.message);
        // The seen count moves on at once, even while the visible text still shows the old one. A
        // further refresh is therefore measured from the new count and does not announce the same
        // gain twice.
        EXPECT_EQ(screen.lastSeen(1), c.now);
        EXPECT_FALSE(screen.gainMessage(2)->visible());
        if (c.message) {
            EXPECT_EQ(gain->text(), "Coins 2 gold tokens");
            EXPECT_EQ(screen.countText(1), "x3") << "the count waits for the message";
            // It starts one fifth down the stage and moves to the count.
            EXPECT_NEAR(
                gain->localToGlobal({0, 0}).y,
                screen.parent()->localToGlobal({0, PopupManager::instance().stageHeight() / 5}).y,
                0.5);
            frames(40);  // past the second of the move
            EXPECT_FALSE(gain->visible());
        }
        // Holds with and without a message: the text ends at the current count, and the message
        // only delays it.
        EXPECT_EQ(screen.countText(1), "x" + std::to_string(c.now));
    }
}

// Only gamble 1 has an entry here. The other place must fall back to zeros and a disabled button,
// and must not take its neighbour down with it.
TEST_F(Gamble, AMissingRowOrEntryShowsX0AndADisabledButton) {
    setGambles(Value::array({gambleEntry(1, 1, 7)}));
    GamblePopup& screen = openGamble();
    EXPECT_EQ(screen.countText(1), "x7");
    EXPECT_EQ(screen.countText(2), "x0");
    EXPECT_EQ(screen.priceText(2), "x0");
    EXPECT_FALSE(screen.drawEnabled(2));
    EXPECT_TRUE(screen.drawEnabled(1));
    EXPECT_FALSE(screen.price(2).has_value());
    const std::size_t before = proxy->sent.size();
    // Calls draw directly, because a disabled button does not show whether draw itself refuses a
    // gamble without a price.
    screen.draw(2);
    EXPECT_EQ(proxy->sent.size(), before);
}

// Four offers are given for three places, so the fourth must be left out. The pet of offer 2 is
// already owned, which turns its place into a received one.
TEST_F(Gamble, TheExchangeShowsTheFirstThreeOffersAndWhatIsOwned) {
    player->assignGambleExchange(
        Value::array({offer(1, "981101", "1:10"), offer(2, "982101", "2:10"),
                      offer(3, "985101", "2:20"), offer(4, "910101", "1:1")}));
    own("982101");
    GambleExchangePopup& screen = openExchange();
    ASSERT_EQ(screen.offers().size(), 3u);
    EXPECT_EQ(screen.offers()[2].id, 3);
    struct Place {
        int n;
        bool received;
        const char* label;
        const char* cost;
    };
    for (const Place& p : std::vector<Place>{
             {1, false, "Receive", "10"}, {2, true, "Received", ""}, {3, false, "Receive", "20"}}) {
        SCOPED_TRACE(p.n);
        EXPECT_EQ(screen.buttonText(p.n), p.label);
        EXPECT_EQ(screen.exchangeEnabled(p.n), !p.received);
        // Place n owns the texts t(2n-1) and t(2n), so place 3 uses t5 and t6. Both are hidden
        // once the pet is owned.
        auto requiresText = screen.art()->getChild<TextField>("t" + std::to_string(2 * p.n - 1));
        auto costText = screen.art()->getChild<TextField>("t" + std::to_string(2 * p.n));
        EXPECT_EQ(requiresText->visible(), !p.received);
        EXPECT_EQ(costText->visible(), !p.received);
        if (!p.received) {
            EXPECT_EQ(requiresText->text(), "Requires");
            EXPECT_EQ(costText->text(), p.cost);
        }
        // The pet's picture, then the badge or the owned mark.
        const auto& holder = screen.pictureHolder(p.n);
        // Must stop the test on failure, since the two children are taken by index below.
        ASSERT_EQ(holder->numChildren(), 2);
        auto picture = std::dynamic_pointer_cast<Image>(holder->children()[0]);
        ASSERT_TRUE(picture);
        // The three pet kinds shown all begin with 98, so one prefix serves each place.
        EXPECT_NE(picture->currentUrl().find("/assets/industry/p98"), std::string::npos);
        const auto& second = holder->children()[1];
        if (p.received) {
            auto owned = std::dynamic_pointer_cast<Image>(second);
            ASSERT_TRUE(owned);
            EXPECT_NE(owned->currentUrl().find("has_owned_"), std::string::npos);
            EXPECT_EQ(owned->x(), 60);
            EXPECT_EQ(owned->y(), 300);
        } else {
            EXPECT_EQ(second->x(), 80);
            EXPECT_EQ(second->y(), p.n == 2 ? 350 : 300);
        }
    }
    // A reopening draws the places again, never twice.
    openExchange();
    // screen still refers to the reopened popup. If the holder were not emptied before drawing, it
    // would have four children here instead of two.
    EXPECT_EQ(screen.pictureHolder(1)->numChildren(), 2);
}

// Goes through a refusal for missing tokens, then a fault, then a reply. In contrast to a failed
// draw, a failed exchange enables its buttons again without reopening the screen.
TEST_F(Gamble, AnExchangeWaitsForItsReplySoTokensAreNotSpentTwice) {
    player->assignGambleExchange(
        Value::array({offer(1, "981101", "1:10"), offer(2, "982101", "2:10")}));
    setGambles(Value::array({gambleEntry(1, 1, 25), gambleEntry(2, 1, 3)}));
    GambleExchangePopup& screen = openExchange();
    // Tokens short: the message names the token kind, nothing is sent.
    std::size_t before = proxy->sent.size();
    // Offer 2 asks for ten tokens of kind 2 and only 3 are held. The message takes its name from
    // gamble_2, the text of that kind.
    click(screen.exchangeButton(2));
    EXPECT_EQ(proxy->sent.size(), before);
    EXPECT_EQ(messages, std::vector<std::string>{"Not enough silver tokens."});
    EXPECT_TRUE(screen.exchangeEnabled(2));

    // The fault has to come first: after the reply place 1 is received and disabled, so a later
    // click on it would send nothing.
    for (const bool fault : {true, false}) {
        SCOPED_TRACE(fault ? "a fault" : "the reply");
        before = proxy->sent.size();
        click(screen.exchangeButton(1));
        ASSERT_EQ(proxy->sent.size(), before + 1);
        EXPECT_EQ(lastParams()["act"].toString(), "exchange");
        EXPECT_EQ(lastParams()["gambleids"].size(), 0u);
        EXPECT_EQ(lastParams()["gambleexchangeid"].toInt32(), 1);
        // Every exchange button waits; a second click sends nothing.
        EXPECT_TRUE(screen.waitingForReply());
        EXPECT_FALSE(screen.exchangeEnabled(1));
        EXPECT_FALSE(screen.exchangeEnabled(2));
        // Called directly and not clicked, so that the check inside exchange is tested and not
        // just the disabled button.
        screen.exchange(1);
        EXPECT_EQ(proxy->sent.size(), before + 1);
        if (fault) {
            failLast();
            frames(2);
            EXPECT_TRUE(screen.exchangeEnabled(1)) << "nothing was spent";
            EXPECT_EQ(screen.buttonText(1), "Receive");
            continue;
        }
        // The reply carries both effects of the exchange: the pet, and a new token count of 25 -
        // 10 = 15.
        const std::size_t pets = player->pets().size();
        proxy->replyLast(Value::object(
            {{"gamble", Value::array({gambleEntry(1, 1, 15), gambleEntry(2, 1, 3)})},
             {"reward", Value::object({{"Pet", Value::array({Value::object(
                                                   {{"dataid", 77}, {"itemid", "981101"}})})}})}}));
        frames(2);
        EXPECT_EQ(player->pets().size(), pets + 1);
        EXPECT_EQ(entry(1).reward_num, 15);
        EXPECT_FALSE(screen.waitingForReply());
        EXPECT_EQ(screen.buttonText(1), "Received");
        EXPECT_FALSE(screen.exchangeEnabled(1));
        // Enabled again although 3 tokens are still short of 10. A shortage is told at the click
        // and does not disable the button.
        EXPECT_TRUE(screen.exchangeEnabled(2));
    }
}

// Offer 1 names a pet that cannot be found and offer 2 a token kind without a gamble. With 50
// tokens of both kinds held, a refusal cannot come from a shortage. Offer 3 is complete and shows
// that the other places keep working.
TEST_F(Gamble, AnOfferWithoutItsPetOrTokenKindShowsX0AndCannotBeTaken) {
    player->assignGambleExchange(Value::array(
        {offer(1, "999999", "1:10"), offer(2, "981101", "7:10"), offer(3, "982101", "2:1")}));
    setGambles(Value::array({gambleEntry(1, 1, 50), gambleEntry(2, 1, 50)}));
    GambleExchangePopup& screen = openExchange();
    for (int n : {1, 2}) {
        SCOPED_TRACE(n);
        EXPECT_FALSE(screen.exchangeEnabled(n));
        EXPECT_EQ(screen.art()->getChild<TextField>("t" + std::to_string(2 * n))->text(), "x0");
    }
    EXPECT_TRUE(screen.exchangeEnabled(3));
    const std::size_t before = proxy->sent.size();
    screen.exchange(1);
    screen.exchange(2);
    EXPECT_EQ(proxy->sent.size(), before);
}

// Opening the exchange closes the gamble screen, but its instance lives on, so the gamble
// reference stays valid throughout the test.
TEST_F(Gamble, BackClosesTheExchangeAndQueuesTheGambleScreenRedrawn) {
    GamblePopup& gamble = openGamble();
    GambleExchangePopup& screen = openExchange();
    EXPECT_FALSE(PopupManager::instance().holds(&gamble));
    // Changed while the gamble screen is closed, so "x9" can appear only if the way back redraws
    // it from the player's data.
    entry(2).reward_num = 9;
    const std::size_t before = proxy->sent.size();
    click(screen.backButton());
    frames(3);
    EXPECT_FALSE(PopupManager::instance().holds(&screen));
    EXPECT_TRUE(PopupManager::instance().holds(&gamble));
    EXPECT_EQ(gamble.countText(2), "x9");
    EXPECT_EQ(proxy->sent.size(), before) << "nothing is fetched";
}

TEST_F(Gamble, ThePictures) {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    // Gamble 1 starts with 12 tokens, above 0, so the two added later count as a gain and raise
    // the message.
    setGambles(Value::array({gambleEntry(1, 4, 12), gambleEntry(2, 30, 3)}));
    openGamble();
    frames(3);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "gamble/gamble_screen", o));
    // Halfway through the gain's rise.
    entry(1).reward_num += 2;
    GamblePopup::instance()->updataGamble();
    frames(16);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "gamble/gamble_gain", o));
    // With the 16 frames before, this makes 46, more than the 40 after which the gain test finds
    // the message gone. It is therefore not in the way of the exchange picture.
    frames(30);
    player->assignGambleExchange(Value::array(
        {offer(1, "981101", "1:10"), offer(2, "982101", "2:10"), offer(3, "985101", "2:20")}));
    own("985101");
    openExchange();
    frames(3);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "gamble/gamble_exchange", o));
}

}  // namespace
}  // namespace dvk::test
