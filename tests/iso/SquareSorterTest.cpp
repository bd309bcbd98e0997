/*
 * Checks how a scene orders its children for drawing, by the depth key of the square renderer or
 * by the default renderer. The key is gx + gy + (w + l) / 2, and smaller keys are drawn first. In
 * an optimized scene, invalidating a static child asks for a full sort, which the next render does
 * and then clears the request.
 */
#include <gtest/gtest.h>

#include "TestEntities.h"
#include "iso/IsoSquareRenderer.h"
#include "iso/OptimizedIsoScene.h"
#include "runtime/iso/DefaultSceneLayoutRenderer.h"

namespace dvk::iso {
namespace {

using testing::TestEntity;

// Sets the grid cell and the world position to match, at 32 units a tile. Both are needed, since
// the depth key reads the grid cell normally but the world position during a drag.
std::shared_ptr<TestEntity> at(int gx, int gy, int w, int l) {
    auto e = std::make_shared<TestEntity>("E");
    e->setGrid(gx, gy, w, l);
    e->moveTo(gx * 32.0, gy * 32.0, 0);
    e->setSize(w * 32.0, l * 32.0, 10);
    return e;
}

TEST(SquareSorter, KeysFromGridPositionAndSize) {
    struct Case {
        int gx, gy, w, l;
        double key;
    };
    // For example, (3, 3) sized 2 by 2 gives 6 + 2 = 8, and the 3 by 2 one at the origin gives
    // 2.5, so halves are kept.
    const Case cases[] = {{3, 3, 2, 2, 8}, {4, 2, 1, 1, 7}, {5, 4, 1, 1, 10}, {0, 0, 3, 2, 2.5}};
    for (const auto& c : cases)
        EXPECT_EQ(IsoSquareRenderer::depthKey(*at(c.gx, c.gy, c.w, c.l)), c.key);
    auto dragged = at(9, 9, 1, 1);
    dragged->setBeingMoved(true);
    // The key follows the drag: 2 + 1 + 1 = 4, where the old cell (9, 9) would give 19.
    dragged->moveTo(70, 40, 0);  // over tile (2, 1)
    EXPECT_EQ(IsoSquareRenderer::depthKey(*dragged), 4);
}

TEST(SquareSorter, AFullRenderSortsByKey) {
    OptimizedIsoScene scene;
    scene.setLayoutRenderer(std::make_shared<IsoSquareRenderer>());
    auto big = at(3, 3, 2, 2), before = at(4, 2, 1, 1), after = at(5, 4, 1, 1);
    // Added out of order on purpose; the keys 10, 8 and 7 must come out as 7, 8, 10.
    for (auto& e : {after, big, before}) scene.addChild(e);
    big->staticEntity = true;
    big->invalidateContent();
    EXPECT_TRUE(scene.fullIsoRenderNeeded());
    scene.render();
    EXPECT_EQ(scene.children()[0], before);
    EXPECT_EQ(scene.children()[1], big);
    EXPECT_EQ(scene.children()[2], after);
    // The display container must be reordered along with the child list, as it decides what is
    // painted on top.
    EXPECT_EQ(scene.container()->getChildIndex(after->container().get()), 2);
    EXPECT_FALSE(scene.fullIsoRenderNeeded());
}

TEST(SquareSorter, GarbageLeavesTheFullSortFlagCleared) {
    OptimizedIsoScene scene;
    auto garbage = at(1, 1, 1, 1), b = at(2, 2, 1, 1);
    // Both are static, so the garbage mark is the one difference between the two invalidations
    // below.
    garbage->staticEntity = garbage->garbage = true;
    b->staticEntity = true;
    scene.addChild(garbage);
    scene.addChild(b);
    EXPECT_FALSE(scene.fullIsoRenderNeeded());  // additions never set it
    garbage->invalidateContent();
    EXPECT_FALSE(scene.fullIsoRenderNeeded());
    b->invalidateContent();
    EXPECT_TRUE(scene.fullIsoRenderNeeded());
}

TEST(SquareSorter, WithTheDefaultRendererTheLayerOrdersLikeAPlainOne) {
    OptimizedIsoScene optimized;
    IsoScene plain;
    for (IsoScene* s : {static_cast<IsoScene*>(&optimized), &plain})
        s->setLayoutRenderer(std::make_shared<DefaultSceneLayoutRenderer>());
    // Each scene gets its own entities, so pointers cannot be compared across scenes. Both lists
    // are filled in the same order, and the loop at the end compares positions in them instead.
    std::vector<std::shared_ptr<TestEntity>> a, b;
    const int spots[][4] = {{5, 5, 1, 1}, {0, 0, 2, 2}, {3, 1, 1, 3}, {1, 4, 2, 1}, {2, 2, 1, 1}};
    for (const auto& s : spots) {
        a.push_back(at(s[0], s[1], s[2], s[3]));
        b.push_back(at(s[0], s[1], s[2], s[3]));
        optimized.addChild(a.back());
        plain.addChild(b.back());
    }
    optimized.render();
    plain.render();
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto ia = std::find(a.begin(), a.end(), optimized.children()[i]) - a.begin();
        auto ib = std::find(b.begin(), b.end(), plain.children()[i]) - b.begin();
        EXPECT_EQ(ia, ib) << i;
    }
}

}  // namespace
}  // namespace dvk::iso
