/*
 * Feeds a Stage synthetic pointer, wheel, key and window input and checks which objects hear which
 * events, and in what order. The inject calls dispatch at once, so the tests compare their results
 * straight after each call; only a change of the scene under a resting pointer waits for tick().
 * Most tests share a small tree of a button inside an offset panel and a separate shape, and
 * either record events through listeners or ask objectUnder() directly for the hit.
 */
#include <gtest/gtest.h>

#include "runtime/display/Bitmap.h"
#include "runtime/display/KeyboardEvent.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"
#include "runtime/display/TextEvent.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

// The rectangle is drawn at x, y in the shape's own coordinates while the shape's position is left
// alone, so a parent's offset adds to it.
std::shared_ptr<Shape> rectShape(double x, double y, double w, double h, const std::string& name) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(x, y, w, h);
    s->setName(name);
    return s;
}

// Records "type@currentTarget" for the given types on each object.
struct Recorder {
    // One log serves every watched object, so its order is the order of delivery across the whole
    // tree.
    std::vector<std::string> log;
    // The listeners capture this recorder and the type pointers, so both must outlive any input
    // injected later.
    void watch(DisplayObject& o, std::initializer_list<const char*> types) {
        for (const char* t : types)
            o.addEventListener(t, [this, t](Event& e) {
                auto* cur = static_cast<DisplayObject*>(e.currentTarget());
                // The stage is given no name here, so an empty name is logged as "stage"; any
                // other unnamed object would be logged the same way.
                log.push_back(std::string(t) + "@" + (cur->name().empty() ? "stage" : cur->name()));
            });
    }
};

// GoogleTest builds a new fixture for each test, so switches, masks and listeners set in one test
// do not reach the next.
class Input : public ::testing::Test {
protected:
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(200, 200);
    std::shared_ptr<Sprite> panel = std::make_shared<Sprite>();
    std::shared_ptr<Shape> button = rectShape(0, 0, 50, 50, "button");
    std::shared_ptr<Shape> other = rectShape(100, 100, 50, 50, "other");
    // On the stage the button covers 10..60 both ways through the panel's offset, and `other`
    // covers 100..150. Points such as (190, 10) hit nothing.
    void SetUp() override {
        panel->setName("panel");
        panel->setPosition(10, 10);
        panel->addChild(button);
        stage->addChild(panel);
        stage->addChild(other);
    }
};

TEST_F(Input, DeepestObjectIsTheTargetAndEventsBubbleToTheStage) {
    Recorder r;
    for (DisplayObject* o :
         {static_cast<DisplayObject*>(button.get()), static_cast<DisplayObject*>(panel.get()),
          static_cast<DisplayObject*>(stage.get())})
        r.watch(*o, {MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP, MouseEvent::CLICK});
    MouseEvent* seen = nullptr;
    Point local;
    button->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event& e) {
        seen = e.as<MouseEvent>();
        // Copied during the dispatch; afterwards the event pointer is only checked for being set,
        // not read through.
        local = seen->local;
    });
    stage->injectMouseDown(20, 25);
    stage->injectMouseUp(20, 25);
    ASSERT_TRUE(seen);
    // Stage (20, 25) less the panel's offset (10, 10) gives (10, 15) in the button.
    EXPECT_EQ(local, (Point{10, 15}));
    // The click starts only after mouseUp has bubbled all the way to the stage.
    std::vector<std::string> want = {"mouseDown@button", "mouseDown@panel", "mouseDown@stage",
                                     "mouseUp@button",   "mouseUp@panel",   "mouseUp@stage",
                                     "click@button",     "click@panel",     "click@stage"};
    EXPECT_EQ(r.log, want);
}

TEST_F(Input, OverOutAndRollEventsFollowThePointer) {
    Recorder r;
    for (DisplayObject* o :
         {static_cast<DisplayObject*>(button.get()), static_cast<DisplayObject*>(panel.get()),
          static_cast<DisplayObject*>(other.get())})
        r.watch(*o, {MouseEvent::MOUSE_OVER, MouseEvent::MOUSE_OUT, MouseEvent::ROLL_OVER,
                     MouseEvent::ROLL_OUT});
    stage->injectMouseMove(20, 20);
    stage->injectMouseMove(30, 30);  // still over the button: nothing new
    stage->injectMouseMove(120, 120);
    stage->injectMouseLeave();
    // Over and out bubble, so the panel logs them for its child. Roll events reach each object
    // entered or left: the outer one first on entering, the inner one first on leaving.
    std::vector<std::string> want = {
        "mouseOver@button", "mouseOver@panel", "rollOver@panel", "rollOver@button",  // entering
        "mouseOut@button",  "mouseOut@panel",  "rollOut@button", "rollOut@panel",
        "mouseOver@other",  "rollOver@other",  "mouseOut@other", "rollOut@other"};
    EXPECT_EQ(r.log, want);
}

TEST_F(Input, WhatComesUnderAStillPointerIsOverOnTheNextFrame) {
    Recorder r;
    stage->injectMouseMove(120, 120);  // over `other`
    auto popup = rectShape(100, 100, 60, 60, "popup");
    r.watch(*popup, {MouseEvent::MOUSE_OVER, MouseEvent::ROLL_OUT});
    // Watched only after the pointer has moved, so the log starts empty although `other` is
    // already under it.
    r.watch(*other, {MouseEvent::MOUSE_OUT});
    stage->addChild(popup);
    EXPECT_TRUE(r.log.empty());
    stage->tick();
    EXPECT_EQ(r.log, (std::vector<std::string>{"mouseOut@other", "mouseOver@popup"}));
    stage->tick();  // nothing changed
    EXPECT_EQ(r.log.size(), 2u);
    // The popup watches rollOut too, yet the count stays at 2: taken off the stage before the
    // pointer leaves, it hears nothing.
    stage->removeChild(popup.get());
    stage->injectMouseLeave();
    stage->addChild(popup);
    stage->tick();  // the pointer is outside: nothing is over
    EXPECT_EQ(r.log.size(), 2u);
}

TEST_F(Input, MouseSwitchesDecideTheTarget) {
    EXPECT_EQ(stage->objectUnder({20, 20}), button.get());
    panel->setMouseChildren(false);
    EXPECT_EQ(stage->objectUnder({20, 20}), panel.get());
    // The panel stays disabled for the rest of the test, so from here on a hit can only come from
    // its child or from another object.
    panel->setMouseEnabled(false);
    EXPECT_EQ(stage->objectUnder({20, 20}), nullptr);
    panel->setMouseChildren(true);
    button->setMouseEnabled(false);  // passes through to what lies below
    EXPECT_EQ(stage->objectUnder({20, 20}), nullptr);
    button->setMouseEnabled(true);
    panel->setVisible(false);
    EXPECT_EQ(stage->objectUnder({20, 20}), nullptr);
    panel->setVisible(true);
    // The mask is in the panel's coordinates and shows stage 10..15. (20, 20) is (10, 10) inside
    // the panel and is cut off; (12, 12) is (2, 2) and remains.
    panel->setMask(MaskShape{{0, 0, 5, 5}});
    EXPECT_EQ(stage->objectUnder({20, 20}), nullptr);
    EXPECT_EQ(stage->objectUnder({12, 12}), button.get());
    // The topmost of overlapping children wins.
    auto cover = rectShape(0, 0, 200, 200, "cover");
    stage->addChild(cover);
    EXPECT_EQ(stage->objectUnder({12, 12}), cover.get());
}

TEST_F(Input, ShapesAreHitByTheirOutlineUnderAnyTransform) {
    // A triangle turned a quarter and doubled: only its inside is a hit.
    auto tri = std::make_shared<Shape>();
    tri->setName("tri");
    tri->graphics().beginFill(0xFF0000);
    // A local point (x, y) lands at (190 - 2y, 100 + 2x). So (185, 105) is local (2.5, 2.5),
    // inside, while (155, 135) is local (17.5, 17.5), beyond the slanted edge where x + y = 20.
    tri->graphics().drawPolygon({{0, 0}, {20, 0}, {0, 20}});
    tri->setRotation(90);
    tri->setScale(2);
    tri->setPosition(190, 100);  // covers x 150..190, y 100..140
    stage->addChild(tri);
    EXPECT_EQ(stage->objectUnder({185, 105}), tri.get());
    EXPECT_EQ(stage->objectUnder({155, 135}), nullptr);  // inside the box, outside the triangle
    EXPECT_TRUE(tri->hitTestPoint(155, 135));            // bounds
    EXPECT_FALSE(tri->hitTestPoint(155, 135, true));     // shape

    // An open path is outlined: its line is the hit area.
    auto line = std::make_shared<Shape>();
    line->setName("line");
    line->graphics().lineStyle(4, 0xFFFFFF);
    line->graphics().moveTo(0, 190);
    line->graphics().lineTo(60, 190);
    stage->addChild(line);
    EXPECT_EQ(stage->objectUnder({30, 191}), line.get());
    EXPECT_EQ(stage->objectUnder({30, 186}), nullptr);
    // With a fill the path closes, even before endFill.
    line->graphics().beginFill(0x00FF00);
    line->graphics().moveTo(0, 150);
    line->graphics().lineTo(40, 150);
    line->graphics().lineTo(0, 180);
    // This point is more than 2 pixels from each drawn line, so only the filled inside can make it
    // a hit.
    EXPECT_EQ(stage->objectUnder({5, 160}), line.get());
}

TEST_F(Input, OpaquePixelsDecideBitmapHits) {
    auto data = BitmapData::create(10, 10);
    // Only columns 5 to 9 are made opaque. With the bitmap at x = 100, stage x 102 is column 2 and
    // 107 is column 7.
    data->fillRect({5, 0, 5, 10}, 0xFF00FF00);
    auto bmp = std::make_shared<Bitmap>(data);
    bmp->setName("bmp");
    bmp->setPosition(100, 0);
    stage->addChild(bmp);
    // Without the pixel test the bitmap's rectangle is enough, even where the pixel is
    // transparent.
    EXPECT_EQ(stage->objectUnder({102, 5}), bmp.get());
    bmp->setPixelHitTest(true);
    EXPECT_EQ(stage->objectUnder({102, 5}), nullptr);
    EXPECT_EQ(stage->objectUnder({107, 5}), bmp.get());
}

TEST_F(Input, ClickNeedsPressAndReleaseOnTheSameObject) {
    int clicks = 0, stageUps = 0;
    button->addEventListener(MouseEvent::CLICK, [&](Event&) { ++clicks; });
    stage->addEventListener(MouseEvent::MOUSE_UP, [&](Event&) { ++stageUps; });
    stage->injectMouseDown(20, 20);
    stage->injectMouseUp(190, 10);  // released over nothing: the stage hears the up
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(stageUps, 1);
    stage->injectMouseDown(20, 20);
    // The release may be at another point, as long as the same object is under it.
    stage->injectMouseUp(21, 21);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Input, StopPropagationAndRemovalDuringDispatch) {
    int panelDowns = 0;
    panel->addEventListener(MouseEvent::MOUSE_DOWN, [&](Event&) { ++panelDowns; });
    // The returned id is what removes this listener later; while it is attached, the panel hears
    // nothing.
    auto id =
        button->addEventListener(MouseEvent::MOUSE_DOWN, [](Event& e) { e.stopPropagation(); });
    stage->injectMouseDown(20, 20);
    EXPECT_EQ(panelDowns, 0);
    button->removeEventListener(id);
    // A listener that removes the target from the stage does not break the chain.
    button->addEventListener(MouseEvent::MOUSE_DOWN,
                             [this](Event&) { panel->removeChild(button.get()); });
    stage->injectMouseDown(20, 20);
    // The panel still hears the press although its child was detached midway. The fixture's own
    // pointer keeps the button alive.
    EXPECT_EQ(panelDowns, 1);
    EXPECT_EQ(button->parent(), nullptr);
    stage->injectMouseUp(20, 20);  // nothing under the pointer now
}

TEST_F(Input, WheelKeysFocusAndCursor) {
    int delta = 0;
    button->addEventListener(MouseEvent::MOUSE_WHEEL,
                             [&](Event& e) { delta = e.as<MouseEvent>()->delta; });
    stage->injectMouseWheel(20, 20, -3);
    EXPECT_EQ(delta, -3);

    std::vector<std::uint32_t> keys;
    stage->addEventListener(KeyboardEvent::KEY_DOWN,
                            [&](Event& e) { keys.push_back(e.as<KeyboardEvent>()->keyCode); });
    int focused = 0;
    button->addEventListener(KeyboardEvent::KEY_DOWN, [&](Event&) { ++focused; });
    // With no focus set the key goes to the stage alone, which is why the button counts one key
    // and the stage two.
    stage->injectKey(key::BACK, true);
    stage->setFocus(button);
    stage->injectKey('A', true, 'a');
    // A release is not a KEY_DOWN, so it adds nothing to the list.
    stage->injectKey('A', false);
    EXPECT_EQ(keys, (std::vector<std::uint32_t>{27, 'A'}));  // bubbled up from the focus
    EXPECT_EQ(focused, 1);

    EXPECT_FALSE(stage->handCursor());
    panel->setButtonMode(true);
    // The pointer is over the button, but the hand comes from the panel above it in the tree.
    stage->injectMouseMove(20, 20);
    EXPECT_TRUE(stage->handCursor());
    // Takes effect without another pointer move.
    panel->setUseHandCursor(false);
    EXPECT_FALSE(stage->handCursor());
}

TEST_F(Input, LinksOfTextFieldsAreReportedOnClick) {
    auto tf = std::make_shared<TextField>();
    tf->setName("tf");
    tf->setBoxSize(190, 30);
    tf->setHtmlText("<a href=\"event:openShop\">Shop</a> and more words");
    tf->setPosition(0, 150);
    stage->addChild(tf);
    std::string link;
    stage->addEventListener(TextEvent::LINK, [&](Event& e) { link = e.as<TextEvent>()->text; });
    // At (8, 10) inside the field, on the word "Shop"; the later click at x = 150 is still in the
    // box but past the link.
    stage->injectMouseDown(8, 160);
    stage->injectMouseUp(8, 160);
    EXPECT_EQ(link, "openShop");
    // Emptied so that the second check cannot pass or fail on the first click's text.
    link.clear();
    stage->injectMouseDown(150, 160);
    stage->injectMouseUp(150, 160);
    EXPECT_EQ(link, "");
}

TEST_F(Input, StageStateEvents) {
    std::vector<std::string> log;
    for (const char* t : {"resize", "fullScreen", "activate", "deactivate"})
        stage->addEventListener(t, [&log, t](Event&) { log.push_back(t); });
    stage->setWindowSize(400, 400);
    stage->setWindowSize(400, 400);  // no change, no event
    stage->setFullScreen(true);
    stage->injectActivate(false);
    stage->injectActivate(true);
    // Exactly four entries: going full screen adds no second resize.
    EXPECT_EQ(log, (std::vector<std::string>{"resize", "fullScreen", "deactivate", "activate"}));
    EXPECT_TRUE(stage->fullScreen());
    EXPECT_EQ(stage->stageWidth(), 200);  // the logical size stays
}

}  // namespace
}  // namespace dvk
