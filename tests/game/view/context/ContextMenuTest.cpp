// Context menu entries: their size, hover look and icon frames.
#include <gtest/gtest.h>

#include "game/util/AppConfig.h"
#include "game/view/context/ContextMenuAction.h"
#include "game/view/context/ContextMenuButton.h"
#include "game/view/context/SpeedUpContextButton.h"
#include "runtime/display/Clip.h"

namespace dvk {
namespace {

// Entries are made through AbstractButton::create and mouse events go straight to them with
// dispatchEvent, so no stage or hit testing is involved. The tests then read back sizes, scales,
// colour offsets, filters and clip frames. Icons come from two helpers: box gives a shape of known
// size, and threeFrames wraps such boxes in a clip whose frame number can be read. The speed-up
// entry takes no label argument, so its text goes into the shared AppConfig::text before it is
// created.
std::shared_ptr<Shape> box(double w, double h) {
    auto s = std::make_shared<Shape>();
    s->graphics().beginFill(0xFF0000);
    s->graphics().drawRect(0, 0, w, h);
    s->graphics().endFill();
    return s;
}

// The three frames look alike, so only currentFrame tells them apart; it counts from 1.
std::shared_ptr<Clip> threeFrames() {
    auto clip = std::make_shared<Clip>();
    for (int i = 0; i < 3; ++i) clip->addFrame({box(20, 20)});
    return clip;
}

TEST(ContextMenu, AnEntryIs108By28WhateverItsContent) {
    auto plain = AbstractButton::create<ContextMenuItem>(ContextMenuAction::MOVE, "Move");
    // The icon is 40 high against an entry of 28, so the size checks in the loop would fail if the
    // content stretched the entry.
    auto tall =
        AbstractButton::create<ContextMenuItem>(ContextMenuAction::SELL, "Sell", box(30, 40));
    for (auto* item : {plain.get(), tall.get()}) {
        EXPECT_DOUBLE_EQ(item->entryHeight(), 28);
        // The background fills the entry less a pixel each side.
        EXPECT_NEAR(item->background()->width(), 106, 0.5);
        EXPECT_NEAR(item->background()->height(), 26, 0.5);
    }
    EXPECT_EQ(plain->id(), "ContextMenuAction.MOVE");
    EXPECT_EQ(plain->labelField()->text(), "Move");
    // An icon pushes the label right by its width less 3, and sits centred
    // on the entry's height.
    EXPECT_NEAR(tall->scaleContainer()->x() - tall->labelField()->width() / 2, 27, 1e-9);
    EXPECT_DOUBLE_EQ(tall->iconContainer()->x(), 7);
    // 20 + (28 - 40) / 2 = 14: an icon taller than the entry sticks out by 6 above and 6 below.
    EXPECT_DOUBLE_EQ(tall->iconContainer()->y(), 20 + (28 - 40) / 2.0);
}

TEST(ContextMenu, HoverLightsTheEntryAtOnceAndRollOutUndoesIt) {
    auto item = AbstractButton::create<ContextMenuItem>(ContextMenuAction::UPGRADE, "Upgrade");
    MouseEvent over(MouseEvent::ROLL_OVER, {0, 0});
    item->dispatchEvent(over);
    // No clock is advanced after the dispatch, so a look that was tweened in would still show its
    // old values here.
    EXPECT_DOUBLE_EQ(item->scaleContainer()->scaleX(), 1.2);
    EXPECT_DOUBLE_EQ(item->background()->colorTransform().redOffset, 0xCC);
    ASSERT_EQ(item->labelField()->filters().size(), 1u);
    EXPECT_DOUBLE_EQ(std::get<GlowFilter>(item->labelField()->filters()[0]).alpha, 1);
    MouseEvent out(MouseEvent::ROLL_OUT, {0, 0});
    item->dispatchEvent(out);
    EXPECT_DOUBLE_EQ(item->scaleContainer()->scaleX(), 1);
    EXPECT_TRUE(item->background()->colorTransform().identity());
    EXPECT_TRUE(item->border()->colorTransform().identity());
    // Roll-out leaves the filter in the list and only takes its alpha to 0, so index 0 is still
    // valid.
    EXPECT_DOUBLE_EQ(std::get<GlowFilter>(item->labelField()->filters()[0]).alpha, 0);
}

TEST(ContextMenu, TheIconClipFollowsThePointer) {
    auto clip = threeFrames();
    auto button =
        AbstractButton::create<ContextMenuButton>(ContextMenuAction::ROTATE, "Rotate", clip);
    EXPECT_EQ(clip->currentFrame(), 1);
    struct Step {
        const char* type;
        int frame;
    };
    // The order matters, as each event starts from the frame the last one left: 1, 2, 3, 2, 1. A
    // release goes back to the hover frame, not to the resting one.
    const Step steps[] = {{MouseEvent::ROLL_OVER, 2},
                          {MouseEvent::MOUSE_DOWN, 3},
                          {MouseEvent::MOUSE_UP, 2},
                          {MouseEvent::ROLL_OUT, 1}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.type);
        MouseEvent e(s.type, {0, 0});
        button->dispatchEvent(e);
        EXPECT_EQ(clip->currentFrame(), s.frame);
    }
}

TEST(ContextMenu, TheSpeedUpEntrySkipsTheFramesOfItsEmptyPicture) {
    AppConfig::text.setValue(SpeedUpContextButton::LABEL_KEY, "Speed up");
    auto speedUp = AbstractButton::create<SpeedUpContextButton>();
    EXPECT_EQ(speedUp->id(), ContextMenuAction::SPEED_UP);
    EXPECT_EQ(speedUp->labelField()->text(), "Speed up");
    ASSERT_TRUE(speedUp->icon());
    // All four pointer events must pass without a frame to go to. Roll-out comes last, which is
    // why the scale is expected back at 1 afterwards.
    for (const char* type : {MouseEvent::ROLL_OVER, MouseEvent::MOUSE_DOWN, MouseEvent::MOUSE_UP,
                             MouseEvent::ROLL_OUT}) {
        MouseEvent e(type, {0, 0});
        speedUp->dispatchEvent(e);
    }
    EXPECT_DOUBLE_EQ(speedUp->scaleContainer()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(speedUp->entryHeight(), 28);
}

}  // namespace
}  // namespace dvk
