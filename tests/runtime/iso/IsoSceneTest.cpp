/*
 * Checks the isometric projection, the depth sorting and child handling of IsoScene, and the
 * deferred update of IsoSprite. The scene tests fill a scene with boxes from one helper, then read
 * back the order of its children or the number of layout runs. Moves, new sizes and new sprites
 * are only noted when they are made; the next render applies them, and it sorts again only if
 * something that affects the order has changed.
 */
#include <gtest/gtest.h>

#include "runtime/iso/DefaultSceneLayoutRenderer.h"
#include "runtime/iso/IsoScene.h"
#include "runtime/iso/IsoSprite.h"

namespace dvk::iso {
namespace {

TEST(IsoProjection, WorldAndScreenPointsConvertBothWays) {
    struct Case {
        Pt3 world, screen;
    };
    // Screen x is x - y and screen y is (x + y) / 2 - z, with z passed through: {10, 4, 6} gives
    // 6, 7 - 6 = 1, and 6. Keeping z is what makes the way back possible.
    const Case cases[] = {
        {{32, 0, 0}, {32, 16, 0}},    {{0, 32, 0}, {-32, 16, 0}}, {{32, 32, 0}, {0, 32, 0}},
        {{-32, 0, 0}, {-32, -16, 0}}, {{10, 4, 6}, {6, 1, 6}},
    };
    for (const auto& c : cases) {
        Pt3 p = c.world;
        // The conversion also changes its argument, so p holds the screen point when the next line
        // converts it back.
        EXPECT_EQ(isoToScreen(p), c.screen);
        EXPECT_EQ(screenToIso(p), c.world);
    }
}

TEST(IsoProjection, PixelsRoundHalfUpAlsoBelowZero) {
    EXPECT_EQ(roundPixel(2.5), 3);
    // This is floor(v + 0.5): -2.5 gives -2, where std::round would give -3.
    EXPECT_EQ(roundPixel(-2.5), -2);
    EXPECT_EQ(roundPixel(-2.6), -3);
    EXPECT_EQ(roundPixel(-0.4), 0);
}

std::shared_ptr<IsoSprite> box(double x, double y, double z, double w, double l, double h) {
    auto s = std::make_shared<IsoSprite>();
    s->moveTo(x, y, z);
    s->setSize(w, l, h);
    return s;
}

// The pointers are borrowed; the tests keep the boxes alive through their own shared pointers.
std::vector<IsoDisplayObject*> order(const IsoScene& s) {
    std::vector<IsoDisplayObject*> out;
    for (auto& c : s.children()) out.push_back(c.get());
    return out;
}

TEST(IsoScene, DefaultLayoutPutsEachChildAfterWhatIsBehindIt) {
    IsoScene scene;
    scene.setLayoutRenderer(std::make_shared<DefaultSceneLayoutRenderer>());
    auto front = box(64, 64, 0, 32, 32, 10);
    auto back = box(0, 0, 0, 32, 32, 10);
    auto middle = box(32, 32, 0, 32, 32, 10);
    // Added front, back, middle, so the order of insertion cannot pass for the sorted one.
    scene.addChild(front);
    scene.addChild(back);
    scene.addChild(middle);
    scene.render();
    EXPECT_EQ(order(scene),
              (std::vector<IsoDisplayObject*>{back.get(), middle.get(), front.get()}));
    // The display containers follow the same order.
    EXPECT_EQ(scene.container()->getChildIndex(back->container().get()), 0);
    EXPECT_EQ(scene.container()->getChildIndex(front->container().get()), 2);
    // Moving the back box to the front re-orders on the next render.
    back->moveTo(96, 96, 0);
    scene.render();
    EXPECT_EQ(order(scene).back(), back.get());
    // The container sits at the projected position: 96 - 96 = 0 across and (96 + 96) / 2 = 96
    // down.
    EXPECT_EQ(back->container()->x(), 0);
    EXPECT_EQ(back->container()->y(), 96);
}

TEST(IsoScene, SortsOnlyWhenMembershipPositionOrBoxChanged) {
    IsoScene scene;
    scene.setLayoutRenderer(std::make_shared<DefaultSceneLayoutRenderer>());
    auto a = box(0, 0, 0, 32, 32, 0), b = box(32, 0, 0, 32, 32, 0);
    scene.addChild(a);
    scene.addChild(b);
    scene.render();
    // Two additions before the first render cost one sort, not two.
    EXPECT_EQ(scene.layoutRuns(), 1);
    scene.render();
    scene.render();
    EXPECT_EQ(scene.layoutRuns(), 1);  // nothing changed
    a->invalidateContent();            // a new picture does not move anything
    scene.render();
    EXPECT_EQ(scene.layoutRuns(), 1);
    a->setSize(64, 32, 0);
    scene.render();
    EXPECT_EQ(scene.layoutRuns(), 2);
    a->moveTo(0, 0, 0);  // the same place again
    scene.render();
    EXPECT_EQ(scene.layoutRuns(), 2);
    scene.removeChild(b.get());
    scene.render();
    EXPECT_EQ(scene.layoutRuns(), 3);
}

TEST(IsoScene, AddingMovesAChildBetweenScenesAndKeepsItsPlaceOnItsOwn) {
    IsoScene one, two;
    auto a = box(0, 0, 0, 1, 1, 1), b = box(0, 0, 0, 1, 1, 1);
    one.addChild(a);
    one.addChild(b);
    one.addChild(a);  // already here: stays first
    EXPECT_EQ(order(one), (std::vector<IsoDisplayObject*>{a.get(), b.get()}));
    // A child belongs to one scene at a time: adding it here takes it out of the first scene and
    // moves its container as well.
    two.addChild(a);
    EXPECT_FALSE(one.contains(a.get()));
    EXPECT_TRUE(two.contains(a.get()));
    EXPECT_EQ(a->container()->parent(), two.container().get());
    two.removeAllChildren();
    EXPECT_EQ(a->container()->parent(), nullptr);
    // Removing what is not a child gives null instead of failing.
    EXPECT_EQ(two.removeChild(a.get()), nullptr);
}

TEST(IsoSprite, SpritesShowAtTheNextRender) {
    auto s = std::make_shared<IsoSprite>();
    auto pic = std::make_shared<DisplayContainer>();
    s->setSprites({pic});
    // Setting the sprites only marks the object invalid; render puts them into the container and
    // clears the mark.
    EXPECT_EQ(s->container()->numChildren(), 0);
    s->render();
    EXPECT_EQ(s->container()->numChildren(), 1);
    EXPECT_FALSE(s->invalid());
}

}  // namespace
}  // namespace dvk::iso
