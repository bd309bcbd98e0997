// The HUD's operations that no control of its art calls: the music and
// full-screen toggles, the area handling, the purchases and screens
// without a button, the battle UI and the registered activity icons.
#include <gtest/gtest.h>

#include "HudTestSupport.h"
#include "game/services/ICommandSender.h"
#include "game/services/ISoundService.h"
#include "game/util/icons/IconFactory.h"
#include "proxy/IAmfCommand.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/MouseEvent.h"

namespace dvk::testing {
namespace {

// Turns each volume call into one short string, so MUSIC_GROUP at 0.5 becomes "music 0.5".
// Whatever group is not MUSIC_GROUP is written as "battle", and the third argument is not
// recorded.
struct RecordingSound : ISoundService {
    std::vector<std::string> set;
    void setGroupVolume(const std::string& group, double volume, bool) override {
        const bool music = group == ISoundService::MUSIC_GROUP;
        // std::to_string gives six decimals ("0.500000") and substr cuts rather than rounds, so
        // 0.25 and 0.2 would both read "0.2".
        set.push_back(std::string(music ? "music " : "battle ") +
                      std::to_string(volume).substr(0, 3));
    }
};

class GuiUnboundTest : public HudTest {
protected:
    // The base SetUp has already built one HUD by the time the sound is set. That HUD got the
    // plain host, which is why tests go through startWithHost().
    void SetUp() override {
        HudTest::SetUp();
        services().setSound(&sound);
        services().setScreens(&screens);
    }
    // The sound and screens are registered by address and die with the fixture, so they are taken
    // out of the services here. IconFactory is static, and resetting it keeps one test's icons
    // from reaching the next.
    void TearDown() override {
        services().setSound(nullptr);
        services().setScreens(nullptr);
        IconFactory::reset();
        HudTest::TearDown();
    }
    // Hides the base host() instead of overriding it, as the base one is not virtual.
    // HudTest::SetUp therefore still calls its own version, and these extra ports exist only on a
    // HUD made by startWithHost().
    HudHost host() {
        HudHost h = HudTest::host();
        h.setAreaState = [this](const std::string& s) { areaStates.push_back(s); };
        h.setCursor = [this](const DisplayObjectPtr& c) { cursors.push_back(c); };
        h.fullScreen = [this] { return full; };
        h.setFullScreen = [this](bool on) { full = on; };
        h.reapplyZoom = [this] { ++zoomsApplied; };
        return h;
    }
    // Replaces the HUD from SetUp before anything is put on the stage. Call it first in a test:
    // assigning hud later would leave the test driving a different object from the one on the
    // stage.
    void startWithHost() {
        hud = std::make_shared<GUI>(host());
        start();
    }
    RecordingSound sound;
    std::vector<std::string> areaStates;
    std::vector<DisplayObjectPtr> cursors;
    bool full = false;
    int zoomsApplied = 0;
};

// Every toggle writes both groups, music first, so three presses give six entries. On raises one
// group to 0.5 and sets the other to 0.0; off sets both to 0.0.
TEST_F(GuiUnboundTest, TheMusicToggleSwitchesOnForTheShownWorldAndThenOff) {
    startWithHost();
    hud->onMusicToggle();  // at first it knows no level: on, the map's music
    hud->onMusicToggle();
    hud->setState(GUI::BATTLE);
    hud->onMusicToggle();  // on again, now the battle's
    EXPECT_EQ(sound.set, (std::vector<std::string>{"music 0.5", "battle 0.0", "music 0.0",
                                                   "battle 0.0", "music 0.0", "battle 0.5"}));
}

TEST_F(GuiUnboundTest, TheFullScreenToggleReportsOnlyTheSwitchToFullScreen) {
    startWithHost();
    services().hoverTip().show();
    // An empty braced value still makes the optional hold a step. The first press thus happens
    // during a tutorial step and the second, after the reset, outside one, and nextSteps ends at
    // 1.
    step = HudTutorialStep{};
    hud->onFullScreenToggle();
    EXPECT_TRUE(full);
    EXPECT_FALSE(services().hoverTip().shown());
    step.reset();
    hud->onFullScreenToggle();
    EXPECT_FALSE(full);
    // One action for two presses: leaving full screen adds nothing to the quest log, while the
    // zoom is applied again both times.
    EXPECT_EQ(quests.actions, std::vector<std::string>{"WindowControl_FullScreen"});
    EXPECT_EQ(zoomsApplied, 2);
    EXPECT_EQ(quests.nextSteps, 1);
}

// Three operations remove the cursors three times, but only clear and move bring a new one, so two
// cursors are expected. Cancel just returns to HOME.
TEST_F(GuiUnboundTest, TheAreaActionsDropTheCursorsAndSetTheState) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/icons.json");
    IconFactory::reset();
    startWithHost();
    hud->onAreaClear();
    hud->onAreaMove();
    hud->onAreaCancel();
    EXPECT_EQ(cursorsRemoved, 3);
    EXPECT_EQ(areaStates, (std::vector<std::string>{"CLEAR", "READY_PLACING", "HOME"}));
    ASSERT_EQ(cursors.size(), 2u);
    // This compares pointers, not looks, so it relies on the factory handing out the same cursor
    // object on repeated calls.
    EXPECT_EQ(cursors[0], IconFactory::getClearCursor());
    EXPECT_EQ(cursors[1], IconFactory::getMoveCursor());
}

// Runs the rows one after another on a single HUD. Whatever a click causes is folded into one list
// of strings, so a row also fails when something extra opens.
TEST_F(GuiUnboundTest, TheOperationsWithoutAButtonReachTheirPortsAndScreens) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void(GUI&)> act;
        // Screens appear under the name RecordingScreens gives them, confirmations as "confirm:"
        // plus the text, and shop offers as "offer:prop:num", such as "offer:wood:1000".
        std::vector<std::string> opened;
    };
    // The two rank rows sit on either side of the limit: level 10 opens the screen, while level 9
    // gets a confirmation with the fixture's TheArenaTip0 text. An empty list means the click must
    // have no recorded effect.
    const Case cases[] = {
        {"horse race", [] {}, [](GUI& g) { g.onHorseRaceClick(); }, {"horseRace"}},
        {"horse race in a 901 step",
         [this] { quests.stepId = 90105; },
         [](GUI& g) { g.onHorseRaceClick(); },
         {}},
        {"activity rank at level 10",
         [this] { player->setLevel(10); },
         [](GUI& g) { g.onActivityRankClick(); },
         {"activityRank"}},
        {"activity rank at level 9",
         [this] { player->setLevel(9); },
         [](GUI& g) { g.onActivityRankClick(); },
         {"confirm:arena from level 6"}},
        {"VIP privileges", [] {}, [](GUI& g) { g.onVipPrivilegeClick(); }, {"vipPrivilege"}},
        {"VIP beginner", [] {}, [](GUI& g) { g.onVipx(); }, {"vipBeginner"}},
        {"daily board",
         [this] {
             // Day 3 with the activity flag is what RecordingScreens writes as
             // "dailyLogin3+activity".
             player->loginday = 3;
             player->dailyLoginActivity = true;
         },
         [](GUI& g) { g.onDailyBoardClick(); },
         {"dailyLogin3+activity"}},
        {"buy wood", [] {}, [](GUI& g) { g.onBuyWoodClick(); }, {"offer:wood:1000"}},
    };
    startWithHost();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The recorders and the step id are cleared before arrange(), so the 90105 of one row
        // cannot block the next. The player is not reset: a level set by one row stays for the
        // later ones.
        screens.opened.clear();
        messages.confirms.clear();
        shop = RecordingShop{};
        quests.stepId.reset();
        c.arrange();
        c.act(*hud);
        std::vector<std::string> seen = screens.opened;
        for (const auto& m : messages.confirms) seen.push_back("confirm:" + m);
        for (const auto& o : shop.offers) seen.push_back("offer:" + o);
        EXPECT_EQ(seen, c.opened);
    }
    // The ore panel is only a flag; the gifts screen opens nothing.
    hud->onOreDetailClick();
    EXPECT_TRUE(hud->oreDetailShown());
    hud->onOreDetailClick();
    EXPECT_FALSE(hud->oreDetailShown());
    hud->show91Link();
    EXPECT_TRUE(hud->linkButton()->visible());
}

// Today's gamble rows open the screen at once; none, or rows of an older
// day, are fetched first and the screen opens with the reply.
TEST_F(GuiUnboundTest, TheGambleScreensFetchTheirRowsOnceADay) {
    // Keeps the command name and its "act" parameter and delivers no reply, so a screen that waits
    // for its rows stays closed.
    struct Sent : ICommandSender {
        std::vector<std::string> acts;
        void sendCommand(std::shared_ptr<IAmfCommand> c) override {
            // The parameters may be an object or an array whose first element is that object; both
            // are read the same way.
            const Value p = c->params();
            acts.push_back(c->command() + " " + (p.isArray() ? p[0] : p)["act"].toString());
        }
    } sent;
    // Points at a local object, so it has to be cleared again before the test function ends.
    services().setCommands(&sent);
    startWithHost();
    hud->onGambleClick();
    hud->onGambleExchangeClick();
    EXPECT_EQ(sent.acts,
              (std::vector<std::string>{"GambleGame getgamble", "GambleGame getexchage"}));
    EXPECT_TRUE(screens.opened.empty());
    // Both are needed for the direct path: a time stamp of today and at least one row. The click
    // then opens the screen and the count of sent commands stays at 2.
    player->updatetime = nowSeconds();
    player->assignGamble(Value::array({Value::object({{"id", 1}})}));
    hud->onGambleClick();
    EXPECT_EQ(screens.opened, std::vector<std::string>{"gamble"});
    EXPECT_EQ(sent.acts.size(), 2u);
    // 86400 seconds back is the same time yesterday. The row is still there, but its day is over,
    // so a third command goes out.
    player->updatetime = nowSeconds() - 86400;
    hud->onGambleClick();
    EXPECT_EQ(sent.acts.size(), 3u);
    services().setCommands(nullptr);
}

// The panel's own y is the goal of the slide: set to 100, it is moved to 130 on adding, is in
// between after 100 ms and is back at 100 by 250 ms. Index 0 puts it beneath the HUD's other
// children.
TEST_F(GuiUnboundTest, ABattleUiGoesBeneathAndSlidesUpIntoPlace) {
    startWithHost();
    auto panel = std::make_shared<Sprite>();
    panel->setY(100);
    EXPECT_EQ(hud->addBattleUI(panel), panel);
    EXPECT_EQ(hud->getChildIndex(panel.get()), 0);
    EXPECT_EQ(panel->y(), 130);
    after(100);
    EXPECT_GT(panel->y(), 100);
    EXPECT_LT(panel->y(), 130);
    after(150);
    EXPECT_EQ(panel->y(), 100);
    EXPECT_EQ(hud->state(), GUI::DEFAULT);
    // The second argument makes the difference: with true the HUD enters BATTLE and the sprite's
    // mouse input is switched on, while the panel above left the state at DEFAULT.
    auto start = std::make_shared<Sprite>();
    start->setMouseEnabled(false);
    hud->addBattleUI(start, true);
    EXPECT_TRUE(start->mouseEnabled());
    EXPECT_EQ(hud->state(), GUI::BATTLE);
}

TEST_F(GuiUnboundTest, RegisteredActivityIconsStackAndAnswerTheirClicks) {
    startWithHost();
    int clicks = 0;
    // Unknown art yields a null icon and leaves nothing registered under "9", which is looked up
    // again further down.
    EXPECT_FALSE(hud->registerActivityIcon(
        "no such art", [] {}, "9"));
    auto a = hud->registerActivityIcon(
        GUI::MAIN_UI + std::string(".PointsBox"), [&] { ++clicks; }, "7");
    // The last argument registers the icon hidden. It still gets its place below the first one, 3
    // pixels under that icon's height.
    auto b = hud->registerActivityIcon(
        GUI::MAIN_UI + std::string(".PointsBox"), [] {}, "8", false);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(b->y(), a->height() + 3);
    EXPECT_FALSE(b->visible());
    EXPECT_TRUE(a->useHandCursor());
    EXPECT_EQ(hud->getActivityIconByIndex("8"), b);
    EXPECT_EQ(hud->getChildWithName("7"), a);
    EXPECT_FALSE(hud->getActivityIconByIndex("9"));
    EXPECT_FALSE(a->stage());  // the bar is never shown
    // The icon is not on the stage, so the event is dispatched to it directly instead of through a
    // click at a position.
    MouseEvent click(MouseEvent::CLICK, Point{});
    a->dispatchEvent(click);
    EXPECT_EQ(clicks, 1);
    // Changing visibility alone is followed by a refresh that stacks the icons anew. The hidden
    // first icon takes up no room, so the second moves to 0, yet both stay in the array.
    b->setVisible(true);
    a->setVisible(false);
    hud->refreshActivityIcon();
    EXPECT_EQ(b->y(), 0);
    ASSERT_EQ(hud->activityIconArr().size(), 2u);
}

}  // namespace
}  // namespace dvk::testing
