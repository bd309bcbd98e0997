// The tutorial's world pointer and ghost marker on the home stage's overlay
// scene, and the tutorial's own art library.
#include <gtest/gtest.h>

#include "game/view/tooltip/ArrowTooltip.h"
#include "game/view/tooltip/IsoArrowTooltip.h"
#include "game/view/tooltip/IsoPrePlaceObject.h"
#include "iso/IsoStage.h"
#include "iso/IsoStageConstants.h"
#include "runtime/Runtime.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/tween/Tween.h"

namespace dvk {
namespace {

// The virtual runtime is declared first, so it is destroyed last, after the stage and the pointer
// that were made under it.
TEST(IsoArrowTooltipTest, TheWorldPointerFadesInAndLeavesItsSceneWhenDisposed) {
    ScopedVirtualRuntime rt;
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    iso::IsoStage stage(1024, 768);
    auto pointer = std::make_shared<IsoArrowTooltip>(&stage);
    ASSERT_TRUE(pointer->arrow());
    EXPECT_EQ(pointer->sprites().size(), 1u);
    EXPECT_GT(pointer->arrow()->arrowTooltipAsset()->width(), 0) << "the PveAttacking picture";
    stage.addObject(pointer, iso::IsoStageConstants::OVERLAY_SCENE);
    pointer->show();
    EXPECT_TRUE(pointer->arrow()->isShowing());
    // A weak pointer adds no owner. After the test's own reset it expires only if the scene let go
    // of the object in dispose as well.
    std::weak_ptr<IsoArrowTooltip> held = pointer;
    pointer->dispose();
    EXPECT_TRUE(pointer->arrow()->disposed());
    EXPECT_FALSE(stage.overlayScene()->contains(pointer.get()));
    EXPECT_EQ(pointer->isoStage(), nullptr);
    pointer.reset();
    EXPECT_TRUE(held.expired()) << "nothing else holds it";
}

TEST(IsoArrowTooltipTest, TheGhostMarkerLeavesItsSceneWhenDisposed) {
    SymbolRegistry::global().load(std::string(DVK_ART_DIR) + "/ui.json");
    iso::IsoStage stage(1024, 768);
    auto marker = std::make_shared<IsoPrePlaceObject>(&stage);
    stage.addObject(marker, iso::IsoStageConstants::OVERLAY_SCENE);
    ASSERT_TRUE(stage.overlayScene()->contains(marker.get()));
    // Held by the scene alone: disposing must not end it half-way.
    IsoPrePlaceObject* raw = marker.get();
    // After this reset the scene's reference is what keeps the marker alive, so raw may dangle
    // once dispose returns. That is why the check below reads the scene's child list and not the
    // marker.
    marker.reset();
    raw->dispose();
    EXPECT_TRUE(stage.overlayScene()->children().empty());
}

TEST(IsoArrowTooltipTest, TheTutorialLibraryHoldsTheMaskTheHandAndTheMarker) {
    // A registry of its own, so a name found here came from this library and not from art that
    // another test loaded into the global one.
    SymbolRegistry lib;
    ASSERT_TRUE(lib.load(std::string(DVK_ART_DIR) + "/UserHelpUI.anim"));
    for (const char* name : {"HelpMask", "UserHelpHand", "IsoPreContainerSkin"})
        EXPECT_TRUE(lib.has(name)) << name;
    // The mask's hole: 120 by 120 about its origin, the bands beyond.
    auto mask = lib.create("HelpMask");
    ASSERT_TRUE(mask);
    auto stageless = std::make_shared<DisplayContainer>();
    stageless->addChild(mask);
    mask->setPosition(500, 400);
    const Rect b = mask->getBounds(stageless.get());
    // Bounds are taken in the parent's space, so they include the position: from -524 or less to
    // 1524 or more. Bands that long still cover a stage 1024 wide when the hole stands at either
    // side of it.
    EXPECT_LE(b.x, 500 - 1024);
    EXPECT_GE(b.x + b.width, 500 + 1024);
}

}  // namespace
}  // namespace dvk
