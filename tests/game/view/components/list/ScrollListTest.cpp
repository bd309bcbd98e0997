/*
 * Drives a paged grid list through layout, paging, new data, events and disposal on a virtual
 * clock. Layout is deferred: building the list or changing its geometry only requests one, and the
 * next frame() carries it out, so tests call frame() before reading cells or positions. Page
 * changes and new data after the first layout refill the existing cells at once. Entries are the
 * strings "e0", "e1" and so on, so the text read from a slot tells which entry index it holds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Screenshot.h"
#include "game/view/components/list/GameListEvent.h"
#include "game/view/components/list/ListPanelItem.h"
#include "game/view/components/list/ScrollList.h"
#include "runtime/Log.h"
#include "runtime/Runtime.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

// A 50 x 30 cell that shows its entry and counts what is done to it.
class TestCell : public ListPanelItem {
public:
    explicit TestCell(bool withLabel = false) {
        auto& g = graphics();
        g.beginFill(0x806040);
        g.drawRect(0, 0, 50, 30);
        g.endFill();
        if (withLabel) {
            label_ = std::make_shared<TextField>();
            label_->setSize(14);
            label_->setColor(0xFFFFFF);
            label_->setBoxSize(42, 20);
            label_->setPosition(4, 5);
            addChild(label_);
        }
    }
    // Counts calls so a test can tell one disposal from none or two.
    void dispose() override { ++disposals; }
    // Acts as the user picking this cell: the event carries the cell's current entry and bubbles
    // up through the parents. It lives on the stack, so listeners have to copy what they need
    // before this returns.
    void choose() {
        GameListEvent e(GameListEvent::LISTITEMSELECTED, data());
        bubbleEvent(e);
    }
    int layOuts = 0;
    int disposals = 0;

protected:
    void layOut() override {
        ++layOuts;
        // Without a label the cell still takes its data, which is why most tests read data() and
        // not the text.
        if (label_) label_->setText(data().isNull() ? "-" : data().toString());
    }

private:
    std::shared_ptr<TextField> label_;
};

// Makes n entries numbered from 0; n = 0 gives an empty list.
ScrollList::Data entries(int n) {
    ScrollList::Data d;
    for (int i = 0; i < n; ++i) d.push_back(Value("e" + std::to_string(i)));
    return d;
}

struct List : ::testing::Test {
    ScopedVirtualRuntime rt;
    void SetUp() override { SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json"); }
    void TearDown() override { SymbolRegistry::global().clear(); }
    // The next display frame (off stage: the next turn of the loop).
    void frame() { rt.advance(1); }
    static ScrollList::CellFactory cells(bool labels = false) {
        // The flag is captured by value because the list calls the factory later, after cells()
        // has returned.
        return [labels] { return std::make_shared<TestCell>(labels); };
    }
    // Three columns by two rows give six cells a page. The list comes back after its first frame,
    // so layoutCount() is already 1.
    std::shared_ptr<ScrollList> list(int n, int c = 3, int r = 2) {
        auto l = std::make_shared<ScrollList>(400, 200, cells(), entries(n), c, r);
        frame();
        return l;
    }
    // The cells' entries as texts, "-" for none.
    static std::vector<std::string> shown(const ScrollList& l) {
        std::vector<std::string> out;
        for (const auto& c : l.panelItems) {
            // The cast result is used unchecked, so this helper is only for lists whose cells come
            // from cells().
            const Value& v = std::dynamic_pointer_cast<TestCell>(c)->data();
            out.push_back(v.isNull() ? "-" : v.toString());
        }
        return out;
    }
    using Texts = std::vector<std::string>;
};

TEST_F(List, PagesShowTheirEntriesAndTheArrowsFollowThePage) {
    // "total" is the index of the last page, not the number of pages: 7 entries on six-cell pages
    // give 1, 13 give 2, and an empty list gives -1. A page past the end falls back to the last
    // one, so 13 entries asked for page 5 show page 2, which starts at entry 2 * 6 = 12.
    struct Case {
        const char* name;
        int entries, page;
        int total;
        Texts cells;
        bool left, right;
    } cases[] = {
        {"7 on page 0", 7, 0, 1, {"e0", "e1", "e2", "e3", "e4", "e5"}, false, true},
        {"7 on page 1", 7, 1, 1, {"e6", "-", "-", "-", "-", "-"}, true, false},
        {"13 asked for page 5", 13, 5, 2, {"e12", "-", "-", "-", "-", "-"}, true, false},
        {"13 on page 1", 13, 1, 2, {"e6", "e7", "e8", "e9", "e10", "e11"}, true, true},
        {"empty", 0, 0, -1, {"-", "-", "-", "-", "-", "-"}, false, false},
        {"empty asked for page 3", 0, 3, -1, {"-", "-", "-", "-", "-", "-"}, false, false},
    };
    for (const auto& c : cases) {
        auto l = list(c.entries);
        int changes = 0;
        auto h = l->listen(ScrollList::INDEX_CHANGE_EVENT, [&](Event&) { ++changes; });
        l->changePageIndex(c.page);
        EXPECT_EQ(l->totalScrollIndex(), c.total) << c.name;
        EXPECT_EQ(shown(*l), c.cells) << c.name;
        EXPECT_EQ(l->stepLeftButton()->enabled(), c.left) << c.name;
        EXPECT_EQ(l->stepRightButton()->enabled(), c.right) << c.name;
        // One event is sent per call, even when the page asked for is the one already shown or
        // doesn't exist.
        EXPECT_EQ(changes, 1) << c.name;
    }
}

TEST_F(List, SetDataAfterTheFirstLayoutRefillsTheSameCellsOnAPageThatExists) {
    struct Case {
        int entries, page, shownPage;
    } cases[] = {{13, 7, 2}, {4, 2, 0}, {13, 1, 1}, {0, 1, 0}};
    // A page past the new end moves back to the last page that exists: 13 entries end at page 2,
    // and 4 entries at page 0. With no entries the shown page is still 0, although the last page
    // index is then -1.
    for (auto c : cases) {
        auto l = list(20);
        auto before = l->panelItems;
        l->setData(entries(c.entries), c.page);
        EXPECT_EQ(l->scrollIndex(), c.shownPage) << c.entries << " " << c.page;
        // Compares pointers: the cells are refilled in place, not rebuilt, and no frame() is
        // needed.
        EXPECT_EQ(l->panelItems, before);
        Texts want;
        // Works out each slot from the page. For 13 entries on page 2, k = 0 gives entry 12 and
        // the other five slots are past the end.
        for (int k = 0; k < 6; ++k) {
            int i = c.shownPage * 6 + k;
            want.push_back(i < c.entries ? "e" + std::to_string(i) : "-");
        }
        EXPECT_EQ(shown(*l), want) << c.entries << " " << c.page;
    }
}

TEST_F(List, SetDataBeforeTheFirstFrameShowsTheStoredPage) {
    auto l = std::make_shared<ScrollList>(400, 200, cells(), entries(3), 3, 2);
    // Before the first layout the data is taken but the page argument has no effect: the list
    // opens on its stored page, 0.
    l->setData(entries(20), 3);
    EXPECT_TRUE(l->panelItems.empty());
    frame();
    EXPECT_EQ(l->scrollIndex(), 0);
    EXPECT_EQ(shown(*l), (Texts{"e0", "e1", "e2", "e3", "e4", "e5"}));
    EXPECT_EQ(l->layoutCount(), 1);

    auto stored = std::make_shared<ScrollList>(400, 200, cells(), entries(20), 3, 2);
    // The stored page can be set before the first frame, and the first layout then honours it;
    // page 2 starts at entry 12.
    stored->setScrollIndex(2);
    frame();
    EXPECT_EQ(shown(*stored), (Texts{"e12", "e13", "e14", "e15", "e16", "e17"}));
}

TEST_F(List, ThreeSettersInOneFrameGiveOneLayout) {
    auto l = list(7);
    int layouts = 0;
    auto h = l->listen(ScrollList::LAYOUTED_EVENT, [&](Event&) { ++layouts; });
    auto old = l->panelItems;
    l->setOffsetx(5);
    l->setOffsety(-4);
    l->setGap(2);
    EXPECT_TRUE(l->needToLayout());
    frame();
    // The second frame shows that the layout request was cleared and does not repeat.
    frame();
    EXPECT_EQ(layouts, 1);
    EXPECT_EQ(l->layoutCount(), 2);
    EXPECT_FALSE(l->needToLayout());
    // New cells on the current page, placed with the new values.
    ASSERT_EQ(l->panelItems.size(), 6u);
    EXPECT_NE(l->panelItems[0], old[0]);
    // Cell 4 is the second column of the second row: x is 50 + 2 and y is 30 + 2 with the gap of
    // 2.
    EXPECT_EQ(l->panelItems[4]->x(), 52);
    EXPECT_EQ(l->panelItems[4]->y(), 32);
    // Each arrow container's width serves for both axes.
    const double lw = l->stepLeftButton()->parent()->width();
    const double rw = l->stepRightButton()->parent()->width();
    EXPECT_GT(lw, 0);
    // The horizontal offset moves the arrows apart, the left one to -5 and the right one 5 further
    // right. The vertical offset moves both the same way.
    EXPECT_EQ(l->stepLeftButton()->parent()->x(), -5);
    EXPECT_EQ(l->stepLeftButton()->parent()->y(), (200 - lw) / 2 - 4);
    EXPECT_EQ(l->stepRightButton()->parent()->x(), 400 - rw + 5);
    EXPECT_EQ(l->stepRightButton()->parent()->y(), (200 - rw) / 2 - 4);
}

TEST_F(List, TheGridIsCentredInTheBoxAndAFractionalBoxIsCutToWholePixels) {
    auto l = std::make_shared<ScrollList>(563.3, 392.4, cells(), entries(7), 3, 2);
    EXPECT_EQ(l->targetWidth(), 563);
    EXPECT_EQ(l->targetHeight(), 392);
    frame();
    // 3 x 50 + 2 x 10 wide, 2 x 30 + 10 high.
    EXPECT_DOUBLE_EQ(l->contentContainer()->x(), (563 - 170) / 2.0);
    // The box is cut to whole pixels, but the centred position is not: x is 196.5 here, y is 161.
    EXPECT_DOUBLE_EQ(l->contentContainer()->y(), (392 - 70) / 2.0);
    EXPECT_EQ(l->panelItems[2]->x(), 120);
    EXPECT_EQ(l->panelItems[3]->y(), 40);
    EXPECT_EQ(l->stepLeftButton()->parent()->x(), 0);
    EXPECT_EQ(l->stepRightButton()->parent()->x(), 563 - l->stepRightButton()->parent()->width());
}

TEST_F(List, TheArrowsTurnThePages) {
    auto l = list(13);
    // Thirteen entries make pages 0 to 2. Clicks turn the page at once, so no frame() is needed
    // between them.
    MouseEvent click(MouseEvent::CLICK, {});
    l->stepRightButton()->dispatchEvent(click);
    EXPECT_EQ(l->scrollIndex(), 1);
    l->stepRightButton()->dispatchEvent(click);
    l->stepRightButton()->dispatchEvent(click);  // no page 3
    EXPECT_EQ(l->scrollIndex(), 2);
    EXPECT_FALSE(l->stepRightButton()->enabled());
    l->stepLeftButton()->dispatchEvent(click);
    EXPECT_EQ(l->scrollIndex(), 1);
}

TEST_F(List, ASelectionReachesTheListsListenersAndNotItsParent) {
    auto parent = std::make_shared<Sprite>();
    auto l = list(7);
    // The parent has to hold the list before the cell is chosen, or its count of 0 would prove
    // nothing.
    parent->addChild(l);
    std::vector<std::string> atList;
    int atParent = 0;
    auto a = l->listen(GameListEvent::LISTITEMSELECTED,
                       [&](Event& e) { atList.push_back(e.data().toString()); });
    auto b = parent->listen(GameListEvent::LISTITEMSELECTED, [&](Event&) { ++atParent; });
    std::dynamic_pointer_cast<TestCell>(l->panelItems[4])->choose();
    EXPECT_EQ(atList, (std::vector<std::string>{"e4"}));
    EXPECT_EQ(atParent, 0);
}

TEST_F(List, ReplacedCellsAreDisposedAndNoLongerHeard) {
    auto l = list(7);
    // This pointer keeps the old cell alive after the list lets go of it, so it can still be
    // examined and fired.
    auto old = std::dynamic_pointer_cast<TestCell>(l->panelItems[0]);
    int heard = 0;
    auto h = l->listen(GameListEvent::LISTITEMSELECTED, [&](Event&) { ++heard; });
    l->setGap(4);
    frame();
    EXPECT_EQ(old->disposals, 1);
    EXPECT_EQ(old->parent(), nullptr);
    old->choose();
    EXPECT_EQ(heard, 0);
    std::dynamic_pointer_cast<TestCell>(l->panelItems[0])->choose();
    EXPECT_EQ(heard, 1);
}

TEST_F(List, DisposeDropsAPendingLayoutAndDisposesTheCells) {
    auto l = list(7);
    auto cell = std::dynamic_pointer_cast<TestCell>(l->panelItems[1]);
    // Leaves a layout pending; dispose() has to cancel it, or the next frame would lay out a
    // disposed list and raise layoutCount() to 2.
    l->setOffsetx(8);
    l->dispose();
    frame();
    EXPECT_EQ(l->layoutCount(), 1);
    EXPECT_FALSE(l->needToLayout());
    EXPECT_EQ(cell->disposals, 1);
    EXPECT_TRUE(l->panelItems.empty());
    EXPECT_TRUE(l->stepLeftButton()->disposed());
}

TEST_F(List, NoColumnsOrNoRowsIsAListWithoutCells) {
    // With no columns or rows a page holds zero cells, so the page count can't come from dividing
    // by the page size. The layout still completes, and the list stays on page 0 with both arrows
    // off, whatever page or data it is given.
    for (auto [c, r] : {std::pair{0, 2}, std::pair{3, 0}, std::pair{0, 0}}) {
        auto l = list(7, c, r);
        EXPECT_TRUE(l->layoutOver());
        EXPECT_TRUE(l->panelItems.empty());
        EXPECT_EQ(l->totalScrollIndex(), 0);
        l->changePageIndex(2);
        l->setData(entries(30), 4);
        EXPECT_EQ(l->scrollIndex(), 0);
        EXPECT_FALSE(l->stepLeftButton()->enabled());
        EXPECT_FALSE(l->stepRightButton()->enabled());
    }
}

TEST_F(List, ACellKindThatMakesNoListCellIsLoggedAndLeavesTheSlotEmpty) {
    log::Capture logs;
    auto l = std::make_shared<ScrollList>(
        400, 200, [] { return std::make_shared<Sprite>(); }, entries(3), 2, 1);
    frame();
    EXPECT_TRUE(l->panelItems.empty());
    EXPECT_TRUE(logs.contains("no list cell"));
}

TEST_F(List, ANewArrowSkinReplacesTheArrowAtTheNextLayout) {
    auto l = list(7);
    auto old = l->stepLeftButton();
    l->setStepLeftButtonSkin(GameSkinButton::Skin::symbol(ScrollList::RIGHT_SKIN));
    // The old arrow goes at once but its successor comes with the next layout, so stepLeftButton()
    // is null in between.
    EXPECT_FALSE(l->stepLeftButton());
    EXPECT_TRUE(old->disposed());
    EXPECT_EQ(old->parent(), nullptr);
    frame();
    ASSERT_TRUE(l->stepLeftButton());
    EXPECT_NE(l->stepLeftButton(), old);
    // The new arrow takes its state from the current page, so on page 0 it starts disabled.
    EXPECT_FALSE(l->stepLeftButton()->enabled());
}

TEST_F(List, ScreenshotsOfTheFirstAndTheLastPage) {
    auto board = std::make_shared<Sprite>();
    auto& g = board->graphics();
    g.beginFill(0xE8DCB8);
    g.drawRect(0, 0, 300, 100);
    g.endFill();
    auto l = std::make_shared<ScrollList>(300, 100, cells(true), entries(8), 3, 2);
    board->addChild(l);
    frame();
    testing::ScreenshotOptions opts;
    opts.width = 300;
    opts.height = 100;
    EXPECT_TRUE(testing::matchesScreenshot(*board, "scroll_list_first_page", opts));
    // Page 1 holds e6 and e7, and the remaining four cells show "-".
    l->changePageIndex(1);
    EXPECT_TRUE(testing::matchesScreenshot(*board, "scroll_list_last_page", opts));
}

}  // namespace
}  // namespace dvk
