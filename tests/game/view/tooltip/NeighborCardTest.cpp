// The neighbour card over the generated art: its looks by the relation with
// the neighbour, the four-hour wait after an invasion counting down to the
// collect look, the times read in server time whatever the device clock
// says, the visit, invade and collect buttons, and a picture of every look.
#include <gtest/gtest.h>

#include <cmath>

#include "Screenshot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/Player.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/view/tooltip/NeighborStatTooltip.h"
#include "proxy/GameSession.h"
#include "runtime/Runtime.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"

namespace dvk::testing {
namespace {

// In seconds, the unit of the times in a neighbour record. Clock steps and offsets are in
// milliseconds, so they multiply it by 1000.
constexpr double kHour = 3600;

// Writes down each request as a verb and the record's gameuid, in order, so a test can compare the
// whole sequence and see which neighbour was handed over.
struct Actions : INeighborActions {
    std::vector<std::string> calls;
    bool over = false;
    void visitNeighbor(const Value& r) override { calls.push_back("visit " + uidOf(r)); }
    void invadeNeighbor(const Value& r) override { calls.push_back("invade " + uidOf(r)); }
    void invadeCollect(const Value& r) override { calls.push_back("collect " + uidOf(r)); }
    void setOverSpecialUI(bool o) override { over = o; }
    static std::string uidOf(const Value& r) { return r["gameuid"].toString(); }
};

struct Popups : IPopupService {
    std::vector<std::string> boxes;
    void showConfirm(ConfirmRequest r, bool, const std::string&) override {
        boxes.push_back(r.message);
    }
};

// With no extras this record gives the Normal look: no protection, no invasion and no invaders.
// The extras are set last and replace defaults of the same key, so a test names just the fields
// that matter to it.
Value neighbour(std::initializer_list<std::pair<const std::string, Value>> extra = {}) {
    Value r = Value::object({{"gameuid", 205},
                             {"uid", "u205"},
                             {"level", 9},
                             {"neutraltime", 0},
                             {"invasiontime", 0},
                             {"beinvadenum", 0},
                             {"selfore", "ruby"}});
    for (const auto& [k, v] : extra) r.set(k, v);
    return r;
}

// Sends the click straight to the button, without a pointer position or a hit test on the stage.
// The assertion ends this helper alone; the calling test runs on with a recorded failure.
void press(const DisplayObjectPtr& button) {
    ASSERT_TRUE(button);
    MouseEvent click(MouseEvent::CLICK, {});
    button->dispatchEvent(click);
}

// The marker text keeps a missing field apart from one that is there but empty.
std::string textOf(const NeighborStatTooltip& card, const char* name) {
    auto t = card.text(name);
    return t ? t->text() : "<none>";
}

std::string captionOf(const DisplayObjectPtr& button) {
    auto* box = dynamic_cast<DisplayContainer*>(button.get());
    auto t = box ? box->getChild<TextField>("Text_lock") : nullptr;
    return t ? t->text() : "<none>";
}

// The card is a single instance for the whole run, so SetUp points it at this test's own actions
// and puts it on this test's stage. Art, texts, clock and player are in place before the card is
// asked for, and TearDown clears the global ones again so that nothing leaks into the next test.
class NeighborCardTest : public ::testing::Test {
protected:
    void SetUp() override {
        SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
        // The captions differ from their keys, so a caption that matches shows that the text was
        // looked up.
        AppConfig::text.populate(
            "visitFriendButton=Visit\nfriendPanelNeutralText=Protected\ncontinueFightButton=Fight\n"
            "collectButton=Collect\nbuildingStatusProducting=Producing\n"
            "invade_exceeded=Too many invaders\ninvateButton=Invade\n"
            "friendPanelSendGiftText=Send a gift\nfriendPanelOreText=Ask for ore\n"
            "friendPanelMarketText=Market\ninvade_hint=Both need level 6\n");
        serverClock(0);
        player = std::make_shared<Player>();
        player->gameuid = "77";
        player->setLevel(12);
        GameObjectManager::getInstance().setActivePlayer(player);
        context.setPopups(&popups);
        card = NeighborStatTooltip::instance();
        card->setActions(&actions);
        stage.addChild(card);
    }
    void TearDown() override {
        GameObjectManager::getInstance().setActivePlayer(nullptr);
        GameSession::setActiveSession(nullptr);
        SymbolRegistry::global().clear();
        AppConfig::clear();
        DateUtil::reset();
    }
    // The server clock on a whole second, with the device clock about
    // `deviceAheadMs` ahead of it.
    void serverClock(double deviceAheadMs) {
        // Rounding down puts the server up to a second further behind than asked, which is why the
        // device clock test allows a difference of 1000 ms. Tests build their records from
        // serverNow, so this has to run before the record is made.
        serverNow = std::floor((Runtime::nowMs() - deviceAheadMs) / 1000);
        DateUtil::setLocalTimeOffsetFromDatabase(serverNow * 1000);
    }
    void frame(double ms) {
        // Time moves before the tick, so what runs in the tick already reads the new time.
        rt.advance(ms);
        stage.tick();
    }
    // Needs a look that has the button. Npc, Neutral and TooManyInvaders have none, and the
    // pointer is not checked here.
    bool invadeEnabled() const { return card->invadeButton()->mouseEnabled(); }

    // First among the members, so it is built before the stage and the card's other surroundings
    // and destroyed after them.
    ScopedVirtualRuntime rt;
    double serverNow = 0;
    GameServices context;
    Popups popups;
    Actions actions;
    Stage stage{800, 600};
    std::shared_ptr<Player> player;
    std::shared_ptr<NeighborStatTooltip> card;
};

TEST_F(NeighborCardTest, TheRelationChoosesTheLook) {
    struct Case {
        const char* name;
        Value record;
        NeighborLook look;
        int frame;
        double clipY;
        const char* invadeCaption;  // nullptr: the look has no invade button
        bool invadeEnabled;
        const char* text;  // the look's own text field and what it shows
        const char* shows;
    };
    const double now = serverNow;
    // The records also pin the order of the checks and their limits. The NPC is protected too, yet
    // its uid decides; the neutral one has an invasion time, yet protection wins; the invading one
    // has 7 invaders, yet the running invasion wins. Exactly four hours after the invasion the
    // collect is ready, and one second less still waits. Five invaders are too many and four are
    // not, and protection that ends right now has ended.
    const Case cases[] = {
        {"npc", neighbour({{"uid", "1"}, {"neutraltime", now + kHour}}), NeighborLook::Npc, 6, 80,
         nullptr, false, nullptr, nullptr},
        {"neutral", neighbour({{"neutraltime", now + kHour}, {"invasiontime", 1}}),
         NeighborLook::Neutral, 2, 38, nullptr, false, "Text_neutral", "Protected"},
        {"invading", neighbour({{"invasiontime", 1}, {"beinvadenum", 7}}), NeighborLook::Invading,
         3, 75, "Fight", true, nullptr, nullptr},
        {"invaded", neighbour({{"invasiontime", now - 4 * kHour}}), NeighborLook::Invaded, 3, 60,
         "Collect", true, nullptr, nullptr},
        {"waiting", neighbour({{"invasiontime", now - 4 * kHour + 1}}), NeighborLook::Waiting, 5,
         30, "Collect", false, "Text_ready", "Producing"},
        {"too many", neighbour({{"beinvadenum", 5}}), NeighborLook::TooManyInvaders, 4, 0, nullptr,
         false, "Text_rewardItem", "Too many invaders"},
        {"normal", neighbour({{"beinvadenum", 4}, {"neutraltime", now}}), NeighborLook::Normal, 1,
         55, "Invade", true, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        card->setNeighborInfo(c.record);
        EXPECT_EQ(card->look(), c.look);
        // The frame alone does not tell the looks apart: Invading and Invaded share frame 3 and
        // differ in height and caption.
        EXPECT_EQ(card->art()->currentFrame(), c.frame);
        EXPECT_DOUBLE_EQ(card->art()->y(), c.clipY);
        EXPECT_DOUBLE_EQ(card->art()->x(), 55);
        if (c.invadeCaption) {
            ASSERT_TRUE(card->invadeButton());
            EXPECT_EQ(captionOf(card->invadeButton()), c.invadeCaption);
            EXPECT_EQ(invadeEnabled(), c.invadeEnabled);
        } else {
            EXPECT_FALSE(card->invadeButton());
        }
        if (c.text) {
            EXPECT_EQ(textOf(*card, c.text), c.shows);
        }
        const bool visits = c.look == NeighborLook::Npc || c.look == NeighborLook::Neutral ||
                            c.look == NeighborLook::TooManyInvaders ||
                            c.look == NeighborLook::Normal;
        // The three looks of the player's own invasion, Invading, Invaded and Waiting, have no
        // visit button. This is an assertion because the lines below go through the pointer.
        ASSERT_EQ(card->visitButton() != nullptr, visits);
        if (visits) {
            EXPECT_EQ(captionOf(card->visitButton()), "Visit");
        }
        if (c.look == NeighborLook::Npc) {
            EXPECT_FALSE(card->art()->getChildByName("content")) << "the NPC look has no parts";
            EXPECT_EQ(card->visitButton()->parent(), card->art().get());
            // The remaining checks read parts that the NPC look does not have.
            continue;
        }
        EXPECT_EQ(textOf(*card, "Text_gift"), "Send a gift");
        EXPECT_EQ(textOf(*card, "Text_ask"), "Ask for ore");
        EXPECT_EQ(textOf(*card, "Text_market"), "Market");
        auto* slot = dynamic_cast<DisplayContainer*>(card->part("oreIcon").get());
        ASSERT_TRUE(slot);
        EXPECT_EQ(slot->numChildren(), 2) << "the slot's frame and the ruby";
    }
}

TEST_F(NeighborCardTest, AFourHourWaitCountsDownEverySecondThenOffersTheCollect) {
    // 60 seconds of the 14400 are gone, which leaves 14340, or 03:59:00.
    card->setNeighborInfo(neighbour({{"invasiontime", serverNow - 60}}));
    ASSERT_EQ(card->look(), NeighborLook::Waiting);
    EXPECT_EQ(textOf(*card, "Text_time"), "03:59:00");
    EXPECT_FALSE(invadeEnabled());
    // The click reaches the button although it is disabled, and still no collect may be asked for.
    press(card->invadeButton());
    EXPECT_TRUE(actions.calls.empty()) << "nothing to collect yet";

    frame(1000);
    EXPECT_EQ(textOf(*card, "Text_time"), "03:58:59");
    // The text changes once a second and is written only then.
    auto time = card->text("Text_time");
    time->clearContentChanged();
    // The time left is rounded down to whole seconds. After 1000 ms exactly 14339 s are left and
    // the text reads 03:58:59; one millisecond more leaves 14338.999, which already reads
    // 03:58:58.
    frame(1);
    EXPECT_TRUE(time->contentChanged());
    EXPECT_EQ(textOf(*card, "Text_time"), "03:58:58");
    time->clearContentChanged();
    // These three frames add up to 999 ms, to 2000 ms since the start. That leaves exactly 14338
    // s, so the text must hold until the next millisecond.
    frame(400);
    frame(500);
    frame(99);
    EXPECT_FALSE(time->contentChanged()) << "the same text is not written again";
    frame(1);
    EXPECT_TRUE(time->contentChanged());
    EXPECT_EQ(textOf(*card, "Text_time"), "03:58:57");

    // 2001 ms have passed, so 14337.999 s are left. This step takes 14336 of them and leaves
    // 1.999, shown as one second.
    frame((3 * kHour + 58 * 60 + 56) * 1000);
    EXPECT_EQ(textOf(*card, "Text_time"), "00:00:01");
    frame(1000);
    EXPECT_EQ(textOf(*card, "Text_time"), "00:00:00");
    // 0.999 s are left: the text already reads zero, but the wait is not over. The look changes
    // with the next step, when the time left falls below zero.
    EXPECT_TRUE(card->countingDown());
    EXPECT_EQ(card->look(), NeighborLook::Waiting);
    frame(1000);
    EXPECT_EQ(card->look(), NeighborLook::Invaded);
    EXPECT_EQ(card->art()->currentFrame(), 3);
    EXPECT_DOUBLE_EQ(card->art()->y(), 60);
    EXPECT_FALSE(card->countingDown());
    EXPECT_EQ(captionOf(card->invadeButton()), "Collect");
    EXPECT_TRUE(invadeEnabled());
    EXPECT_EQ(textOf(*card, "Text_gift"), "Send a gift");

    press(card->invadeButton());
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"collect 205"}));
    EXPECT_FALSE(card->visible());
}

TEST_F(NeighborCardTest, ProtectionEndsInServerTimeWhateverTheDeviceClockSays) {
    struct Case {
        const char* name;
        double deviceAheadMs;
        double neutralFor;  // seconds of protection left in server time
        NeighborLook look;
    };
    const double year = 365 * 24 * kHour * 1000;
    // Each case is chosen so that the device clock would give the opposite look. A year ahead, an
    // hour of protection would seem long over; a year behind, protection that ended an hour ago
    // would seem to go on.
    for (const Case& c : {Case{"device a year ahead", year, kHour, NeighborLook::Neutral},
                          Case{"device a year behind", -year, -kHour, NeighborLook::Normal}}) {
        SCOPED_TRACE(c.name);
        // Moves serverNow as well, so the record below is built from the new clock.
        serverClock(c.deviceAheadMs);
        ASSERT_NEAR(Runtime::nowMs() - DateUtil::getDatabaseMillisForRightNow(), c.deviceAheadMs,
                    1000);
        card->setNeighborInfo(neighbour({{"neutraltime", serverNow + c.neutralFor}}));
        EXPECT_EQ(card->look(), c.look);
    }
    // The four-hour wait reads server time too.
    serverClock(-year);
    card->setNeighborInfo(neighbour({{"invasiontime", serverNow - 60}}));
    EXPECT_EQ(card->look(), NeighborLook::Waiting);
    EXPECT_EQ(textOf(*card, "Text_time"), "03:59:00");
}

TEST_F(NeighborCardTest, VisitAndInvadeTakeTheCardDownAndGoToTheNeighbour) {
    Value normal = neighbour();
    card->setNeighborInfo(normal);
    auto anchor = std::make_shared<DisplayContainer>();
    anchor->setPosition(300, 200);
    stage.addChild(anchor);
    card->populateAndShow(*anchor);
    EXPECT_TRUE(card->visible());
    EXPECT_TRUE(actions.over);
    // The card stands 104 to the right of its anchor and 112 below it: 300 + 104 and 200 + 112.
    EXPECT_DOUBLE_EQ(card->x(), 404);
    EXPECT_DOUBLE_EQ(card->y(), 312);
    EXPECT_FALSE(card->graphics().empty()) << "the black frame";
    card->setNeighborInfo(normal);
    EXPECT_TRUE(card->visible()) << "building again keeps the card up";
    EXPECT_EQ(card->numChildren(), 1) << "one frame, the last build's";

    press(card->visitButton());
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"visit 205"}));
    EXPECT_FALSE(actions.over);
    EXPECT_FALSE(card->visible());
    EXPECT_FALSE(card->art()->parent()) << "the art is taken out";
    EXPECT_TRUE(card->graphics().empty());

    // The visit took the art out, so the card has to be built again before its buttons can be
    // pressed. It is not shown again, and the buttons work all the same.
    card->setNeighborInfo(normal);
    press(card->invadeButton());
    // An invasion time of 1 gives the Invading look, whose button is enabled but adds no call to
    // the list.
    card->setNeighborInfo(neighbour({{"invasiontime", 1}}));
    press(card->invadeButton());
    EXPECT_EQ(actions.calls, (std::vector<std::string>{"visit 205", "invade 205"}))
        << "going on with an invasion goes nowhere from the card";

    card->setNeighborInfo(neighbour({{"uid", "1"}, {"gameuid", 1}}));
    press(card->visitButton());
    EXPECT_EQ(actions.calls.back(), "visit 1");
    EXPECT_TRUE(popups.boxes.empty());
}

TEST_F(NeighborCardTest, InvadingNeedsLevelSixOnBothSidesOutsideDevelopment) {
    struct Case {
        int own, theirs;
        bool dev;
        bool invades;
    };
    // The first two cases fail on one side each, the player's level and then the neighbour's. Six
    // on both sides is just enough, and in the development environment levels 3 and 2 pass as
    // well.
    for (const Case& c : {Case{5, 9, false, false}, Case{12, 5, false, false},
                          Case{6, 6, false, true}, Case{3, 2, true, true}}) {
        SCOPED_TRACE(std::to_string(c.own) + " " + std::to_string(c.theirs) +
                     (c.dev ? " dev" : ""));
        actions.calls.clear();
        popups.boxes.clear();
        player->setLevel(c.own);
        // A new session for each case, because the environment decides whether the level rule
        // applies.
        auto session = std::make_shared<GameSession>(Value::object());
        session->setEnvironment(c.dev ? GameSession::DEV : "live");
        GameSession::setActiveSession(session);
        card->setNeighborInfo(neighbour({{"level", c.theirs}}));
        // The card serves as its own anchor since its position does not matter here. It has to be
        // up, or the checks of its visibility after the press would prove nothing.
        card->populateAndShow(*card);
        press(card->invadeButton());
        if (c.invades) {
            EXPECT_EQ(actions.calls, (std::vector<std::string>{"invade 205"}));
            EXPECT_TRUE(popups.boxes.empty());
            EXPECT_FALSE(card->visible());
        } else {
            EXPECT_TRUE(actions.calls.empty());
            EXPECT_EQ(popups.boxes, (std::vector<std::string>{"Both need level 6"}));
            EXPECT_TRUE(card->visible()) << "the card stays up";
        }
    }
}

TEST_F(NeighborCardTest, LeavingTheCardTakesItDown) {
    card->setNeighborInfo(neighbour({{"invasiontime", serverNow - 60}}));
    card->populateAndShow(*card);
    ASSERT_TRUE(card->countingDown());
    MouseEvent out(MouseEvent::ROLL_OUT, {});
    // The event goes to the frame sprite and not to the card itself, since leaving the frame is
    // what takes the card down.
    card->frameSprite()->dispatchEvent(out);
    EXPECT_FALSE(card->visible());
    EXPECT_FALSE(actions.over);
    EXPECT_FALSE(card->countingDown());
    EXPECT_FALSE(card->readyInTime());
    // An empty record leaves the card as it was, so the look is still that of the record set at
    // the start of this test.
    card->setNeighborInfo(Value());
    EXPECT_EQ(card->look(), NeighborLook::Waiting) << "no record: nothing is built";
    EXPECT_EQ(NeighborStatTooltip::instance(), card) << "one card for the run";
}

TEST_F(NeighborCardTest, EveryLook) {
    const double now = serverNow;
    // The order fixes each card's place in the picture, four to a row. The clock is not advanced
    // in this test, so the waiting card's countdown is the same in every run.
    const Value records[] = {
        neighbour(),
        neighbour({{"neutraltime", now + kHour}}),
        neighbour({{"invasiontime", 1}}),
        neighbour({{"invasiontime", now - 5 * kHour}}),
        neighbour({{"beinvadenum", 5}, {"selfore", "diamond"}}),
        neighbour({{"invasiontime", now - 60}, {"selfore", "topaz"}}),
        neighbour({{"uid", "1"}}),
    };
    auto sheet = std::make_shared<DisplayContainer>();
    sheet->graphics().beginFill(0x3a6b35);
    sheet->graphics().drawRect(0, 0, 800, 460);
    sheet->graphics().endFill();
    stage.addChild(sheet);
    std::vector<std::shared_ptr<NeighborStatTooltip>> cards;
    for (std::size_t i = 0; i < std::size(records); ++i) {
        // Separate cards and not the shared instance, because all seven have to stand in one
        // picture.
        auto c = std::make_shared<NeighborStatTooltip>();
        sheet->addChild(c);
        c->setNeighborInfo(records[i]);
        auto anchor = std::make_shared<DisplayContainer>();
        // Subtracting 104 and 112 cancels the card's offset from its anchor, so the card itself
        // lands on the grid. Index 5 is column 1, row 1: x is 100 + 195 = 295 and y is 222 + 230 =
        // 452.
        anchor->setPosition(100 + 195.0 * static_cast<double>(i % 4) - 104,
                            222 + 230.0 * static_cast<double>(i / 4) - 112);
        // The anchor has no content of its own, so it gives a position without showing in the
        // picture.
        sheet->addChild(anchor);
        c->populateAndShow(*anchor);
        cards.push_back(c);
    }
    EXPECT_TRUE(
        matchesScreenshot(*sheet, "gui/neighbour_card_looks", {.width = 800, .height = 460}));
}

}  // namespace
}  // namespace dvk::testing
