// The tutorial's ghost marker and the speech dialog in the drawn art, and a
// marker without the art that shows nothing instead of failing.
#include <gtest/gtest.h>

#include "game/view/ViewFactory.h"
#include "game/view/tooltip/IsoPrePlaceObject.h"
#include "runtime/Log.h"
#include "runtime/display/DisplayContainer.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

TEST(IsoPrePlaceObjectTest, TheArtHoldsTheMarkersSkinAndTheSpeechDialogsChildren) {
    SymbolRegistry lib;
    ASSERT_TRUE(lib.load(std::string(DVK_ART_DIR) + "/ui.json"));  // this test's own registry
    ASSERT_TRUE(lib.has(IsoPrePlaceObject::SKIN));
    ASSERT_TRUE(lib.has("dvk.gameUI.Dialogue"));
    auto dialogue = std::dynamic_pointer_cast<DisplayContainer>(lib.create("dvk.gameUI.Dialogue"));
    ASSERT_TRUE(dialogue);
    EXPECT_TRUE(dialogue->getChild<DisplayContainer>("npcBox"));
    EXPECT_TRUE(dialogue->getChild<TextField>("text"));
}

TEST(IsoPrePlaceObjectTest, WithoutItsArtTheMarkerIsEmptyAndSaysWhy) {
    log::Capture lines;
    IsoPrePlaceObject marker;
    EXPECT_EQ(marker.skin(), nullptr);
    EXPECT_TRUE(lines.contains("IsoPrePlaceObject: ")) << lines.text();
    marker.dispose();
}

}  // namespace
}  // namespace dvk
