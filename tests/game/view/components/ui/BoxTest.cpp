/*
 * Checks where HBox and VBox put their children: one after another along the box, by size, spacing
 * and padding, and across it by a named alignment. Layout runs inside the calls that add or remove
 * a child or set the alignment, and when a child announces a resize, so positions are read
 * straight after each call. Both boxes remember the largest cross size they have had and align
 * against it, and several tests turn on which operations keep that value.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/view/components/ui/HBox.h"
#include "game/view/components/ui/VBox.h"
#include "runtime/display/DisplayEvents.h"
#include "runtime/display/Shape.h"

namespace dvk {
namespace {

// The box reads a child's size from what is drawn, so the rectangle is filled to give the block
// its width and height.
std::shared_ptr<Shape> block(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0x808080);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

struct Size {
    double w, h;
};

// Along the row, each x is the one before plus that child's width and the spacing: 50 + 10 gives
// 60, and 20 - 2 gives 18. Without expand the same step goes left, to -60; the second child's own
// width of 80 plays no part. Across, a 20-high child in a 40-high row sits at 10 for middle and 20
// for bottom.
TEST(HBoxTest, LaysChildrenOutAlongTheRowAndAcrossByTheAlignment) {
    struct Case {
        const char* what;
        std::vector<Size> children;
        double spacing;
        std::string align;
        bool expand;
        std::vector<double> xs, ys;
    } cases[] = {
        {"50 and 80 wide", {{50, 10}, {80, 10}}, 10, VerticalAlign::MIDDLE, true, {0, 60}, {0, 0}},
        {"middle", {{20, 20}, {20, 40}}, 10, VerticalAlign::MIDDLE, true, {0, 30}, {10, 0}},
        {"top", {{20, 20}, {20, 40}}, 10, VerticalAlign::TOP, true, {0, 30}, {0, 0}},
        {"bottom", {{20, 20}, {20, 40}}, 10, VerticalAlign::BOTTOM, true, {0, 30}, {20, 0}},
        {"overlapping",
         {{20, 10}, {20, 10}, {20, 10}},
         -2,
         VerticalAlign::TOP,
         true,
         {0, 18, 36},
         {0, 0, 0}},
        {"growing to the left",
         {{50, 10}, {80, 10}},
         10,
         VerticalAlign::TOP,
         false,
         {0, -60},
         {0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HBox row(c.spacing, 0, c.align, c.expand);
        std::vector<DisplayObjectPtr> kids;
        for (auto s : c.children) kids.push_back(row.addChild(block(s.w, s.h)));
        // Checked after all children are in, since a taller child added later moves the earlier
        // ones.
        for (std::size_t i = 0; i < kids.size(); ++i) {
            EXPECT_DOUBLE_EQ(kids[i]->x(), c.xs[i]) << i;
            EXPECT_DOUBLE_EQ(kids[i]->y(), c.ys[i]) << i;
        }
    }
}

TEST(HBoxTest, TheRememberedHeightOutlivesClearButNotRemoval) {
    HBox row(10, 0, VerticalAlign::MIDDLE);
    row.addChild(block(20, 20));
    auto tall = row.addChild(block(20, 40));
    row.clear();
    auto small = row.addChild(block(20, 10));
    // Half of the spare height, (40 - 10) / 2.
    EXPECT_DOUBLE_EQ(small->y(), 15);  // the old 40 still counts
    // Removal takes the row's own height after it.
    auto mid = row.addChild(block(20, 30));
    row.removeChild(mid.get());
    EXPECT_DOUBLE_EQ(row.maxHeight(), 10);  // the bounds of the one 10-high child
    EXPECT_DOUBLE_EQ(small->y(), 0);
    // clear() must also detach the children, not merely forget them in the layout.
    EXPECT_EQ(tall->parent(), nullptr);
}

TEST(HBoxTest, AnUnknownAlignmentLeavesTheCrossPositionAlone) {
    HBox row(10, 0, "sideways");
    auto a = block(20, 20);
    // A position that no alignment here would give, so any cross layout would be noticed.
    a->setY(7);
    row.addChild(a);
    row.addChild(block(20, 40));
    EXPECT_DOUBLE_EQ(a->y(), 7);
    row.setVerticalAlign(VerticalAlign::NONE);
    EXPECT_DOUBLE_EQ(a->y(), 7);
    row.setVerticalAlign(VerticalAlign::BOTTOM);
    EXPECT_DOUBLE_EQ(a->y(), 20);
}

TEST(VBoxTest, PutsAPaddedRowBetweenItsPaddingAndAlignsAcross) {
    // Three children 30 high, the middle one a row with padding 5.
    VBox column(10, 0, HorizontalAlign::CENTER);
    auto first = column.addChild(block(40, 30));
    auto row = std::make_shared<HBox>(10, 5);
    row->addChild(block(60, 30));
    column.addChild(row);
    auto last = column.addChild(block(20, 30));
    EXPECT_DOUBLE_EQ(first->y(), 0);
    // The first child ends at 30; the spacing of 10 and the row's padding of 5 put the row at 45.
    // Its 30 of height, the padding below and the spacing lead to 90 for the last child.
    EXPECT_DOUBLE_EQ(row->y(), 45);
    EXPECT_DOUBLE_EQ(last->y(), 90);
    struct Case {
        const char* align;
        // The widest content is 60, and the row's padding does not widen it: the 40-wide child is
        // centred at 10 and ends up at 20 on the right, the 20-wide one at 20 and 40.
        double firstX, lastX;
    } cases[] = {{HorizontalAlign::CENTER, 10, 20},
                 {HorizontalAlign::LEFT, 0, 0},
                 {HorizontalAlign::RIGHT, 20, 40},
                 {"diagonal", 20, 40}};  // stays where the last layout put it
    for (auto c : cases) {
        SCOPED_TRACE(c.align);
        column.setHorizontalAlign(c.align);
        EXPECT_DOUBLE_EQ(first->x(), c.firstX);
        EXPECT_DOUBLE_EQ(last->x(), c.lastX);
    }
}

TEST(VBoxTest, AChildsResizeLaysTheColumnOutAtOnce) {
    VBox column(0, 0, HorizontalAlign::LEFT);
    auto top = block(20, 30);
    column.addChild(top);
    auto below = column.addChild(block(20, 10));
    EXPECT_DOUBLE_EQ(below->y(), 30);
    top->setScaleY(2);
    EXPECT_DOUBLE_EQ(below->y(), 30);  // no notification yet
    // Scaling alone tells the column nothing; the event is what triggers the layout. The "change"
    // event further down has the same effect.
    top->dispatch(display_event::RESIZE);
    EXPECT_DOUBLE_EQ(below->y(), 60);
    top->setScaleY(1);
    top->dispatch("change");
    EXPECT_DOUBLE_EQ(below->y(), 30);
    // A child taken out no longer moves the column.
    column.removeChild(top.get());
    // A layout would put this child elsewhere, so 99 surviving the event shows that the column has
    // stopped listening to the removed child.
    below->setY(99);
    top->dispatch(display_event::RESIZE);
    EXPECT_DOUBLE_EQ(below->y(), 99);
}

TEST(VBoxTest, RemovingTheWidestChildKeepsTheRememberedWidth) {
    VBox column;
    auto wide = column.addChild(block(100, 10));
    auto narrow = column.addChild(block(20, 10));
    column.removeChild(wide.get());
    // Unlike the row's height above, the width is not measured again on removal. The narrow child
    // therefore stays centred in 100, at (100 - 20) / 2 = 40.
    EXPECT_DOUBLE_EQ(column.maxWidth(), 100);
    EXPECT_DOUBLE_EQ(narrow->x(), 40);
    column.clear();
    EXPECT_DOUBLE_EQ(column.maxWidth(), 100);
}

// Counts through a pointer to the test's own variable, so the number can be read after the column
// has dropped the object.
struct Disposable : Shape, IDisposable {
    int* count;
    explicit Disposable(int* c) : count(c) {}
    void dispose() override { ++*count; }
};

TEST(VBoxTest, DisposeEmptiesTheColumnAndDisposesWhatCanBe) {
    int disposed = 0;
    VBox column;
    column.addChild(std::make_shared<Disposable>(&disposed));
    column.addChild(block(10, 10));
    column.addChild(std::make_shared<Disposable>(&disposed));
    column.dispose();
    EXPECT_EQ(column.numChildren(), 0);
    // The plain block between the two cannot be disposed and must simply be removed.
    EXPECT_EQ(disposed, 2);
}

}  // namespace
}  // namespace dvk
