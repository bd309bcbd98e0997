/*
 * Checks which cursor CursorController treats as current as cursors are added, added again and
 * removed. The boxes differ in size, so the reported width tells which one is on top. A width of 0
 * means that no cursor shows, either because none was added or because the popup function returns
 * true.
 */
#include <gtest/gtest.h>

#include "game/control/cursor/CursorController.h"
#include "runtime/display/Shape.h"

namespace dvk {
namespace {

std::shared_ptr<Shape> box(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

TEST(CursorController, TheTopCursorShowsUnlessSwitchedOffOrAPopupIsOpen) {
    bool popup = false;
    CursorController cursors([&] { return popup; });
    EXPECT_EQ(cursors.getCursorWidth(), 0);
    cursors.addCursor("move", box(20, 10));
    cursors.addCursor("sell", box(30, 40));
    EXPECT_TRUE(cursors.hasCursor("move"));
    EXPECT_EQ(cursors.getCursorWidth(), 30);
    EXPECT_EQ(cursors.getCursorHeight(), 40);
    cursors.showCursor();  // a popup came: plain pointer
    EXPECT_EQ(cursors.current(), nullptr);
    // The plain pointer goes and the cursors come back in their old order, so the 30 wide one is
    // on top again.
    cursors.hideCursor();
    EXPECT_EQ(cursors.getCursorWidth(), 30);
    popup = true;
    EXPECT_EQ(cursors.getCursorWidth(), 0);
    popup = false;
    cursors.removeCursor("sell");
    EXPECT_FALSE(cursors.hasCursor("sell"));
    EXPECT_EQ(cursors.getCursorWidth(), 20);
    cursors.addCursor("sell", box(30, 40));
    cursors.addCursor("move", box(20, 10));  // again: to the top
    EXPECT_EQ(cursors.getCursorWidth(), 20);
    cursors.removeCursor("nothing");
}

}  // namespace
}  // namespace dvk
