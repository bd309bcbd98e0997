/*
 * Tests the bar of buttons that appears for a selected building, against a fake building and a
 * host whose callbacks write what they were asked into one list. The usual course of a test is
 * show(), 150 ms for the slide in, a click or a check, then hide() and 300 ms for the slide out.
 * Which buttons appear follows from the building's database row and from how long its product has
 * been running, so the fixture adds rows of its own and back-dates the start time. The bar is a
 * single shared instance, so tests that show several buildings hide it between them.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>
#include <string>
#include <vector>

#include "../../../sound/FakeLoadService.h"
#include "RealTutorial.h"
#include "Screenshot.h"
#include "game/model/player/GameObjectManager.h"
#include "game/model/player/PlayerBuilding.h"
#include "game/util/AppConfig.h"
#include "game/util/DateUtil.h"
#include "game/view/components/shared/Image.h"
#include "game/view/tooltip/BuildingClickTips.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/Clip.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Stage.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// A building as the bar sees it: its record and what it was asked.
struct FakeBuilding : IClickTipsBuilding {
    PlayerBuilding model;
    bool flickering = false, plateShown = true;
    PlayerBuilding& record() override { return model; }
    void setFlicker(bool on) override { flickering = on; }
    void showBuildingStatusIcon() override { plateShown = true; }
    void hideBuildingStatusIcon() override { plateShown = false; }
};

// Builds the database, the symbols, the texts and the host before each test. The host holds
// callbacks that capture the fixture and a pointer to its stage, which is why each test's SetUp
// gives the bar a new one.
struct ActionBar : ::testing::Test {
    ScopedVirtualRuntime rt;
    Stage stage{1024, 768};
    SpritePtr hud = std::make_shared<Sprite>();
    std::vector<std::string> calls;
    // Points at the shared instance, which the fixture does not own or delete.
    BuildingClickTips* tips = nullptr;

    void SetUp() override {
        pugi::xml_document doc;
        ASSERT_TRUE(
            doc.load_file((std::string(DVK_SOURCE_DIR) + "/assets/database.local.xml").c_str()));
        // Buildings of each kind the bar tells apart.
        struct Row {
            const char *id, *type, *upgrade;
        } rows[] = {{"229901", "industry", "100,101,999"},
                    {"230004", "military", ""},
                    {"230009", "academy", ""},
                    {"230012", "military", ""},
                    {"230013", "academy", ""}};
        for (auto r : rows) {
            // Appended beside the first existing Building, so the rows end up where the manager
            // looks for buildings. This has to happen before init() reads the document.
            auto row = doc.select_node("//Building").node().parent().append_child("Building");
            row.append_attribute("id") = r.id;
            row.append_attribute("name") = (std::string("name_") + r.id).c_str();
            row.append_attribute("type") = r.type;
            row.append_attribute("grid") = "2_2";
            row.append_attribute("total_construct_step") = "1";
            row.append_attribute("input_id") = "320001";
            // A list with one entry per level, read by the upgrade price. 999 names no row on
            // purpose; the price test relies on it.
            row.append_attribute("upgrade") = r.upgrade;
        }
        GameObjectManager::getInstance().init(doc);
        for (const char* library : {"/ui.json", "/icons.json"})
            SymbolRegistry::global().load(std::string(DVK_ART_DIR) + library);
        stage.addChild(hud);
        AppConfig::text.populate(
            "building_click_collect=Collect\nbuilding_click_upgrade=Upgrade\n"
            "building_click_finish=Finish now\nproduce=Produce\nzhaomu=Recruit\nTech=Research\n"
            "Smelt=Smelt\ntraining=Training\n");
        tips = &BuildingClickTips::getInstance();
        BuildingClickTipsHost host;
        host.hud = hud;
        host.stage = &stage;
        host.stageWidth = 1024;
        host.stageHeight = 768;
        // The height of the row of controls under the bar. The bar's resting place lies this much
        // higher, as the slide test works out.
        host.bottomRowHeight = [] { return 80.0; };
        host.registerNamed = [this](const std::string& n, const DisplayObjectPtr&) {
            calls.push_back("register " + n);
        };
        host.harvest = [this](IClickTipsBuilding&) { calls.push_back("harvest"); };
        // Screens are recorded by the number of their enum value, so reordering the enum changes
        // the strings that the button test expects.
        host.openScreen = [this](BuildingScreen s, IClickTipsBuilding&) {
            calls.push_back("screen " + std::to_string(static_cast<int>(s)));
        };
        host.startMove = [this](IClickTipsBuilding&) { calls.push_back("move"); };
        tips->setHost(host);
        // Setting the host registers these four buttons by name at once, in this order. The
        // tutorial steps refer to buttons by such names.
        EXPECT_EQ(calls, (std::vector<std::string>{"register collect_b", "register upgrade_b",
                                                   "register pet_b", "register tech_b"}));
        // Emptied so that a test compares the calls it caused itself.
        calls.clear();
    }
    void TearDown() override {
        AppConfig::clear();
        Tween::killAll();
        SymbolRegistry::global().clear();
    }
    // Moves the clock on by `ms` from where it stands; the argument is a duration, not a point in
    // time. The tweens are updated after the clock so that they see the new time.
    void until(double ms) {
        rt.advance(ms);
        TweenEngine::instance().update();
    }
    // Makes a finished building, its construction step equal to the row's total of 1. A product of
    // "0" means that nothing is being made. With startedSecondsAgo at 0 the update time is left as
    // the record has it.
    std::shared_ptr<FakeBuilding> building(const char* id, int dataid, const char* product,
                                           double startedSecondsAgo = 0) {
        auto b = std::make_shared<FakeBuilding>();
        b->model.setItemid(id);
        b->model.setDataid(dataid);
        b->model.setGridX(3);
        b->model.setGridY(4);
        b->model.setConstruct_step(1);
        b->model.setProduct_id(product);
        if (startedSecondsAgo > 0)
            b->model.setUpdatetimeMs(DateUtil::getDatabaseMillisForRightNow() -
                                     startedSecondsAgo * 1000);
        return b;
    }
    // A part the bar does not have counts as not shown.
    bool shows(const char* part) const { return tips->part(part) && tips->part(part)->visible(); }
    std::string caption() const { return tips->text("collect")->text(); }
    // Gives "?" when the button is missing or has no children to search, so a comparison fails
    // with a readable value.
    std::string childText(const char* button, const char* child) const {
        auto c = std::dynamic_pointer_cast<DisplayContainer>(tips->part(button));
        return c ? c->getChild<TextField>(child)->text() : "?";
    }
};

TEST_F(ActionBar, StateAndKindDecideTheButtonsAndCaptions) {
    struct Case {
        const char *id, *product;
        // Seconds since production began. The product takes 600 s, so 100 means still running and
        // offers the finish button, and 700 means done and offers collecting.
        double startedAgo;
        std::vector<const char*> shown, hidden;
        const char* caption;
        // The name stands at x 19 beside the level badge and at 99 for the buildings that have no
        // badge or upgrade button.
        double titleX;
    } cases[] = {
        // An industry building producing (product 320001 runs 600 s).
        {"229901",
         "320001",
         100,
         {"finish_b", "upgrade_b", "upgrade2", "lv"},
         {"collect_b", "train", "pet_b", "tech_b", "upgrade1"},
         "Finish now",
         19},
        {"229901", "320001", 700, {"collect_b", "upgrade_b"}, {"finish_b", "pet_b"}, "Collect", 19},
        {"229901",
         "0",
         0,
         {"collect_b", "upgrade_b"},
         {"finish_b", "pet_b", "train"},
         "Produce",
         19},
        {"230004",
         "0",
         0,
         {"pet_b"},
         {"collect_b", "finish_b", "upgrade_b", "lv", "tech_b"},
         "Recruit",
         99},
        {"230009", "0", 0, {"tech_b"}, {"collect_b", "pet_b", "upgrade_b"}, "Research", 99},
        {"230012", "0", 0, {"collect_b"}, {"pet_b", "finish_b", "upgrade2"}, "Smelt", 99},
        {"230013", "0", 0, {"train"}, {"collect_b", "tech_b", "upgrade_b"}, "Training", 99},
    };
    int dataid = 10;
    for (const auto& c : cases) {
        // The two military rows get different buttons, as do the two academy rows, so the type
        // alone does not decide. Each case has a data id of its own and counts as another
        // building, not as the same one shown again.
        auto b = building(c.id, ++dataid, c.product, c.startedAgo);
        tips->show(b);
        for (const char* p : c.shown) EXPECT_TRUE(shows(p)) << c.id << " " << p;
        for (const char* p : c.hidden) EXPECT_FALSE(shows(p)) << c.id << " " << p;
        EXPECT_EQ(caption(), c.caption) << c.id;
        EXPECT_DOUBLE_EQ(tips->text("text")->x(), c.titleX) << c.id;
        EXPECT_EQ(tips->text("text")->text(), std::string("name_") + c.id);
        tips->hide();
        // Lets the slide out finish, so the next case starts from a hidden bar.
        until(300);
    }
}

TEST_F(ActionBar, ShowingSelectsFlickersSlidesInAndStartsTheMove) {
    auto a = building("229901", 1, "0");
    tips->show(a);
    EXPECT_EQ(tips->view()->parent(), hud.get());
    EXPECT_TRUE(a->flickering);
    EXPECT_FALSE(a->plateShown);
    // Showing the bar also begins a move of the building, so this call is in the list before any
    // button is pressed. Tests of buttons clear the list for that reason.
    EXPECT_EQ(calls, std::vector<std::string>{"move"});
    const double h = tips->bar()->height();
    EXPECT_DOUBLE_EQ(tips->view()->x(), 512);
    // The view starts with its centre a third of its height above the stage's lower edge, partly
    // out of sight, and slides up from there.
    EXPECT_DOUBLE_EQ(tips->view()->y(), 768 - h / 3);
    until(150);
    // At rest the centre is half the bar's height plus the 80 of the bottom row above the stage's
    // edge, so the bar sits right on top of that row.
    EXPECT_DOUBLE_EQ(tips->view()->y(), 768 - h / 2 - 80);
    EXPECT_TRUE(tips->listeningForClickOut());
    // Another building takes the flicker; the first gets its plate back.
    auto b = building("229901", 2, "0");
    // Shown without a hide() in between: the bar itself has to release the first building before
    // it takes the second.
    tips->show(b);
    EXPECT_FALSE(a->flickering);
    EXPECT_TRUE(a->plateShown);
    EXPECT_TRUE(b->flickering);
    tips->hide();
    // The flicker and the plate are checked after the slide out, together with the view's
    // visibility and the click listener.
    until(300);
    EXPECT_FALSE(tips->view()->visible());
    EXPECT_FALSE(b->flickering);
    EXPECT_TRUE(b->plateShown);
    EXPECT_FALSE(tips->listeningForClickOut());
}

TEST_F(ActionBar, TheClickOutRuleAbsorbsTheSwitchingClickAndClosesOnTheSameBuilding) {
    auto a = building("229901", 1, "0");
    auto b = building("229901", 2, "0");
    tips->show(a);
    until(150);
    // In the game the click that selects another building also reaches the stage. Were it not
    // absorbed, it would close the bar it had just opened.
    tips->show(b);  // switched while open: the next stage click is absorbed
    until(150);
    MouseEvent click(MouseEvent::CLICK, Point{5, 5});
    stage.dispatchEvent(click);
    EXPECT_TRUE(tips->view()->visible());
    // The absorbed click sets this mark, and the next click on the stage finds it set and closes
    // the bar.
    EXPECT_TRUE(tips->sameBuildingMark());
    MouseEvent second(MouseEvent::CLICK, Point{5, 5});
    stage.dispatchEvent(second);
    until(300);
    EXPECT_FALSE(tips->view()->visible());
    // Opened again for the same building: the first click closes it.
    tips->show(b);
    until(150);
    MouseEvent third(MouseEvent::CLICK, Point{5, 5});
    stage.dispatchEvent(third);
    until(300);
    EXPECT_FALSE(tips->view()->visible());
}

// Against the real step engine: the new player's step moves on when the
// bar has slid in, and no move starts; a step of another help leaves the
// bar as it is outside the tutorial.
TEST_F(ActionBar, DuringTheTutorialTheSlideAdvancesTheStepAndNoMoveStarts) {
    // The first step waits for the building and the second for the collect button, so the engine
    // can move on when the bar for 229901 has come in.
    testing::RealTutorial tutorial({{90101, "onclick", "building:229901"},
                                    {90102, "onclick", "collect_b"},
                                    {90103, "onclick", "ui_main_button_build"}});
    struct Case {
        const char* what;
        bool newPlayer;
        // Optional because the engine may have no current step.
        std::optional<std::int32_t> after;
        std::vector<std::string> calls;
        bool closesOnAClickOut;
    };
    const std::vector<Case> cases = {
        {"the new player's step", true, 90102, {}, false},
        {"a step of another help", false, 90101, {"move"}, true},
    };
    int dataid = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Puts the tutorial at step 90101 either as the new player's or as that of another help.
        // The step is the same in both cases, so the difference in outcome comes from the kind of
        // tutorial.
        tutorial.newPlayerOrAt(c.newPlayer, 90101);
        calls.clear();
        tips->show(building("229901", ++dataid, "0"));
        until(150);
        EXPECT_EQ(tutorial.step(), c.after);
        EXPECT_EQ(calls, c.calls);
        // During the new player's tutorial a click beside the bar must not close it, as the next
        // step needs its collect button.
        EXPECT_EQ(tips->listeningForClickOut(), c.closesOnAClickOut);
        tips->hide();
        until(300);
    }
}

TEST_F(ActionBar, ButtonsHideTheBarAndOpenTheirScreens) {
    struct Case {
        const char *id, *product;
        double ago;
        const char* button;
        const char* call;
    } cases[] = {
        {"229901", "320001", 700, "collect_b", "harvest"},
        {"229901", "0", 0, "collect_b", "screen 0"},
        {"230012", "0", 0, "collect_b", "screen 1"},
        {"230009", "0", 0, "tech_b", "screen 2"},
        {"230013", "0", 0, "train", "screen 3"},
        {"230004", "0", 0, "pet_b", "screen 0"},
        {"229901", "320001", 100, "finish_b", "screen 4"},
        {"229901", "0", 0, "upgrade_b", "screen 5"},
    };
    int dataid = 1;
    for (const auto& c : cases) {
        auto b = building(c.id, ++dataid, c.product, c.ago);  // the map keeps its views
        tips->show(b);
        until(150);
        // Drops the "move" that showing the bar recorded, so the button's call must be the sole
        // entry below.
        calls.clear();
        int reached = 0;
        // Listens on the stage, above the bar. A click that got this far would also count as a
        // click beside the bar.
        auto l = stage.listen(MouseEvent::CLICK, [&](Event&) { ++reached; });
        MouseEvent click(MouseEvent::CLICK, Point{});
        // Sent from the button up through its parents, as a real click would travel, so the
        // handlers along the way and the point where it stops are both covered.
        tips->part(c.button)->bubbleEvent(click);
        EXPECT_EQ(calls, std::vector<std::string>{c.call}) << c.id << " " << c.button;
        EXPECT_EQ(reached, 0) << c.button;  // the click stops at the bar
        until(300);
        EXPECT_FALSE(tips->view()->visible()) << c.button;
    }
}

TEST_F(ActionBar, APressOnTheBarDuringAMoveIsRememberedUntilItHides) {
    tips->show(building("229901", 1, "0"));
    until(150);
    EXPECT_FALSE(tips->isDownOver);
    MouseEvent down(MouseEvent::MOUSE_DOWN, Point{});
    // Uses a button that does nothing of its own here: a press anywhere on the bar's parts is
    // noted by the bar as it bubbles up.
    tips->part("upgrade2")->bubbleEvent(down);
    EXPECT_TRUE(tips->isDownOver);
    tips->hide();
    // Cleared by hide() itself, with no time passed, so a move that ends during the slide out does
    // not see an old press.
    EXPECT_FALSE(tips->isDownOver);
}

TEST_F(ActionBar, TheCountdownRewritesItsTextWhenTheValueChangesAndEndsAsCollect) {
    // 597 of the product's 600 s have passed, which leaves 3 s.
    auto b = building("229901", 1, "320001", 597);
    tips->show(b);
    EXPECT_TRUE(tips->counting());
    EXPECT_EQ(childText("finish_b", "num"), "1");  // 3 s left: the first bracket
    EXPECT_EQ(childText("finish_b", "time"), "00:03");
    auto progress = std::dynamic_pointer_cast<Clip>(
        std::dynamic_pointer_cast<DisplayContainer>(tips->part("finish_b"))
            ->getChildByName("progress"));
    // 597 / 600 is 99.5 percent, and the clip stands at the whole part, frame 99.
    EXPECT_EQ(progress->currentFrame(), 99);
    until(1000);
    EXPECT_EQ(childText("finish_b", "time"), "00:02");
    // 3.5 s have passed since the bar was shown, so the countdown is over. The bar changes to its
    // collect state by itself, without another show().
    until(2500);
    EXPECT_FALSE(tips->counting());
    EXPECT_TRUE(shows("collect_b"));
    EXPECT_FALSE(shows("finish_b"));
    EXPECT_EQ(caption(), "Collect");
}

TEST_F(ActionBar, FinishPriceBrackets) {
    // Rows: 1 (300 s, 1), 2 (1800 s, 3), 3 (3600 s, 5), 4 (86400 s, 20).
    struct Case {
        // A row's seconds are an inclusive upper limit: 300 costs 1 and 301 already costs 3.
        // Beyond the last row, as with 86401, the last price holds.
        int seconds, price;
    } cases[] = {{0, 1}, {300, 1}, {301, 3}, {1800, 3}, {1801, 5}, {86400, 20}, {86401, 20}};
    for (auto c : cases) EXPECT_EQ(BuildingClickTips::finishPrice(c.seconds), c.price) << c.seconds;
}

TEST_F(ActionBar, UpgradePriceByLevelAndAnEntryNamingNoRow) {
    const Building* row = GameObjectManager::getInstance().getBuildingById("229901");
    ASSERT_TRUE(row);
    // The level picks the entry from "100,101,999": level 0 reads row 100 and level 1 reads row
    // 101.
    EXPECT_EQ(BuildingClickTips::upgradePrice(*row, 0), "0");
    EXPECT_EQ(BuildingClickTips::upgradePrice(*row, 1), "2000");
    // Level 3 lies past the end of the list, so there is no further upgrade and the price is
    // empty.
    EXPECT_EQ(BuildingClickTips::upgradePrice(*row, 3), "");
    // Set up just before the level 2 call, so the line it finds comes from entry 999, which names
    // no row. That case gives an empty price too, but is logged.
    log::Capture capture;
    EXPECT_EQ(BuildingClickTips::upgradePrice(*row, 2), "");
    EXPECT_TRUE(capture.contains("999")) << capture.text();
}

TEST_F(ActionBar, OverAProducingBuilding) {
    // The selected building's picture under the bar.
    auto picture =
        BitmapData::loadPng(std::string(DVK_ART_DIR) + "/building/Lumberyard_1_SW_0.png");
    ASSERT_TRUE(picture);
    auto skin = std::make_shared<Bitmap>(picture, true);
    skin->setPosition(512 - picture->width() / 2.0, 300 - picture->height() / 2.0);
    hud->addChild(skin);
    // 240 of 600 s have passed, so the picture shows the finish button with its progress at 40
    // percent.
    auto mill = building("229901", 1, "320001", 240);
    tips->show(mill);
    until(150);
    testing::ScreenshotOptions opts;
    opts.width = 1024;
    opts.height = 768;
    opts.background = 0xFF3A6A2A;
    EXPECT_TRUE(testing::matchesScreenshot(*hud, "action_bar_producing", opts));
}

// The level pictures of the icon address: the number in white on brown.
struct LevelPictures : test::FakeLoadService {
    // Answers within the call, so the picture is in place as soon as the bar has asked for it and
    // the test needs no waiting for a load.
    void load(const LoadItemPtr& item) override {
        items.push_back(item);
        const std::string& url = item->url();
        // The digits between the last slash and the next dot are the level: an address ending in
        // "icon/3.png" gives "3".
        const auto from = url.rfind('/') + 1;
        auto number = std::make_shared<TextField>();
        TextFormat f = number->format();
        f.size = 20;
        f.bold = true;
        f.color = 0xFFFFFF;
        number->setFormat(f);
        number->setAutoSize(AutoSize::Left);
        number->setText(url.substr(from, url.find('.', from) - from));
        auto picture = BitmapData::create(36, 27, 0xFF7A4A10);
        // The shift of (36 - width) / 2 centres the number across the 36 px picture.
        picture->draw(*number, Matrix{1, 0, 0, 1, (36 - number->width()) / 2, 0});
        item->setData(LoadData::ofBitmap(std::make_shared<Bitmap>(picture)));
    }
};

TEST_F(ActionBar, TheLevelBadgeShowsTheBuildingsLevel) {
    LevelPictures pictures;
    // Has to be in place before show(), which is what requests the level picture.
    Image::setLoadService(&pictures);
    auto mill = building("229901", 1, "0");
    mill->model.setLevel(3);
    tips->show(mill);
    until(150);
    ASSERT_EQ(pictures.items.size(), 1u);
    EXPECT_NE(pictures.items[0]->url().find("icon/3.png"), std::string::npos);
    auto holder = std::dynamic_pointer_cast<DisplayContainer>(tips->part("level"));
    ASSERT_TRUE(holder && holder->numChildren() == 1);
    // Inside the badge's circle, below its "Lv".
    const Rect badge = tips->part("lv")->getBounds(tips->bar().get());
    const Rect level = holder->getBounds(tips->bar().get());
    // The 36 by 27 picture is fitted to the size the bar sets aside, so the result is compared
    // with the bar's constants and not with the picture.
    EXPECT_DOUBLE_EQ(level.width, BuildingClickTips::kLevelPictureW);
    EXPECT_DOUBLE_EQ(level.height, BuildingClickTips::kLevelPictureH);
    EXPECT_GE(level.x, badge.x);
    EXPECT_LE(level.x + level.width, badge.x + badge.width);
    // The number belongs in the lower half of the badge, with 4 px of leeway above its middle.
    EXPECT_GT(level.y, badge.y + badge.height / 2 - 4);
    EXPECT_LE(level.y + level.height, badge.y + badge.height);
    testing::ScreenshotOptions opts;
    opts.width = 1024;
    opts.height = 768;
    opts.background = 0xFF3A6A2A;
    EXPECT_TRUE(testing::matchesScreenshot(*hud, "action_bar_level_badge", opts));
    tips->hide();
    until(300);
    // The service is a local object that the Image class still points at, so the pointer is reset
    // before the object goes out of scope.
    Image::setLoadService(nullptr);
}

TEST_F(ActionBar, AButtonPressedWhileTheBarSlidesInStillSlidesItOut) {
    auto b = building("229901", 7, "0");
    tips->show(b);
    // The slide in is complete by 150 ms, so at 40 ms its tween is still moving the view when the
    // click asks for the slide out. The slide out has to win; if the first tween kept hold of the
    // position, the bar would stay in sight.
    until(40);  // the slide-in is under way
    MouseEvent click(MouseEvent::CLICK, Point{});
    tips->part("collect_b")->bubbleEvent(click);
    until(300);
    EXPECT_FALSE(tips->view()->visible()) << "at y " << tips->view()->y();
}

}  // namespace
}  // namespace dvk
