// The cursor stack through a real stage: ids, pushes, the shown image and
// the system pointer, and what suppresses the custom image.
#include <gtest/gtest.h>

#include "game/control/cursor/CursorController.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

std::shared_ptr<Shape> box(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

class CursorTest : public ::testing::Test {
protected:
    void SetUp() override {
        stage.addChild(layer);
        cursors.attach(layer);
        cursors.popupActive = [this] { return popup; };
        cursors.hudState = [this] { return hud; };
    }
    // Before the stage goes.
    void TearDown() override { CursorController::destroyInstance(); }
    // The image on screen, or none.
    DisplayObject* shown() const {
        return layer->numChildren() ? layer->getChildAt(0).get() : nullptr;
    }

    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<DisplayContainer>();
    CursorController& cursors = CursorController::instance();
    bool popup = false;
    std::string hud = "DEFAULT";
};

TEST_F(CursorTest, IdsStartAtOneGrowAndAPushAgainKeepsItsId) {
    auto move = box(20, 10), clear = box(30, 40);
    EXPECT_EQ(cursors.getCursorWidth(), 0);
    EXPECT_EQ(cursors.setCursor(DisplayObjectPtr{}), 0);
    EXPECT_TRUE(cursors.stack().empty());
    EXPECT_EQ(cursors.setCursor(move), 1);
    EXPECT_EQ(cursors.setCursor(clear), 2);
    EXPECT_EQ(cursors.getCursorWidth(), 30);
    EXPECT_EQ(cursors.getCursorHeight(), 40);
    // Pushed again: its old id, on top, with its old keep flag.
    EXPECT_EQ(cursors.setCursor(move, true), 1);
    EXPECT_EQ(shown(), move.get());
    EXPECT_FALSE(cursors.getCurrentCursor()->keepSystemCursor);
    EXPECT_FALSE(stage.systemPointerVisible());
    // The same bitmap data finds its entry; ids only grow.
    auto data = BitmapData::create(8, 8);
    EXPECT_EQ(cursors.setCursor(data), 3);
    EXPECT_EQ(cursors.setCursor(data), 3);
    EXPECT_EQ(cursors.setCursorWithoutImage(), 4);
    EXPECT_TRUE(stage.systemPointerVisible());  // no image: the system pointer
    EXPECT_EQ(shown(), nullptr);

    // Removing the top shows the next one down; an unknown id changes nothing.
    cursors.removeCursor(4);
    cursors.removeCursor(99);
    EXPECT_EQ(cursors.stack().size(), 3u);
    EXPECT_EQ(cursors.getCursorWidth(), 8);
    cursors.removeCursor(3);
    EXPECT_EQ(shown(), move.get());
    EXPECT_TRUE(cursors.hasCursor(2));
    cursors.removeAllCursors();
    EXPECT_FALSE(cursors.hasCursor(1));
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(stage.systemPointerVisible());
    EXPECT_EQ(cursors.setCursor(move), 5);
}

TEST_F(CursorTest, TheImageFollowsThePointerAndKeepsTheSystemPointerWhenAsked) {
    auto build = box(16, 16);
    stage.injectMouseMove(100, 50);
    cursors.setCursor(build, true);
    EXPECT_TRUE(stage.systemPointerVisible());
    EXPECT_EQ(build->x(), 100);
    stage.injectMouseMove(300, 200);
    EXPECT_EQ(build->x(), 300);
    EXPECT_EQ(build->y(), 200);
}

TEST_F(CursorTest, PopupsHudAndLeavingTheWindowSuppressTheImage) {
    auto move = box(20, 10);
    cursors.setCursor(move);
    struct Case {
        const char* name;
        std::function<void()> suppress, restore;
    };
    const Case cases[] = {
        {"popup shown",
         [&] {
             popup = true;
             cursors.showCursor();
         },
         [&] {
             popup = false;
             cursors.hideCursor();
         }},
        {"over the HUD", [&] { cursors.onHudOver(); }, [&] { cursors.onHudOut(); }},
        {"left the window", [&] { stage.injectMouseLeave(); }, [&] { cursors.hideCursor(); }},
        {"battle selection", [&] { cursors.onHudStateChange("SELECT_Map_FOR_BATTLE"); },
         [&] { cursors.setCursor(move); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.suppress();
        EXPECT_EQ(shown(), nullptr);
        EXPECT_TRUE(stage.systemPointerVisible());
        EXPECT_EQ(cursors.getCursorWidth(), 0);
        c.restore();
        EXPECT_EQ(shown(), move.get());
        EXPECT_FALSE(stage.systemPointerVisible());
    }
    // A popup holds the image back even when something is pushed.
    popup = true;
    cursors.setCursor(box(5, 5));
    EXPECT_EQ(shown(), nullptr);
    popup = false;
    cursors.hideCursor();
    EXPECT_NE(shown(), nullptr);

    // In a battle-selection state leaving the HUD keeps the system pointer.
    hud = "SELECT_PET_FOR_BATTLE";
    cursors.onHudOver();
    cursors.onHudOut();
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(stage.systemPointerVisible());
}

TEST_F(CursorTest, DisabledItShowsNothingUntilEnabledAgain) {
    auto move = box(20, 10);
    cursors.setCursor(move);
    Event off(CursorController::HIDE_CURSOR);
    cursors.dispatchEvent(off);
    EXPECT_FALSE(cursors.enabled());
    EXPECT_EQ(shown(), nullptr);
    EXPECT_TRUE(stage.systemPointerVisible());
    cursors.setCursor(box(4, 4));  // no update while off
    EXPECT_EQ(shown(), nullptr);
    Event on(CursorController::SHOW_CURSOR);
    cursors.dispatchEvent(on);
    EXPECT_TRUE(cursors.enabled());
    EXPECT_NE(shown(), nullptr);
    EXPECT_FALSE(stage.systemPointerVisible());
}

TEST_F(CursorTest, TheProductionChoiceIsClearedWithAllCursors) {
    EXPECT_FALSE(cursors.hasProduceCursor());
    Value product = Value::object({{"id", 42}});
    EXPECT_EQ(cursors.setProduceCursor(Value(10), product, {}), 42);
    EXPECT_TRUE(cursors.hasProduceCursor());
    cursors.removeAllCursors();
    EXPECT_FALSE(cursors.hasProduceCursor());
}

}  // namespace
}  // namespace dvk
