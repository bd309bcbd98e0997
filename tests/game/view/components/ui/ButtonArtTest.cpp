/*
 * Loads the art's symbol file into a registry of its own and checks the frames, labels, stretch
 * grid and caption child of the two button clips. The button tests rely on these: they expect
 * normal, pointer-over and disabled looks at frames 1, 2 and 4.
 */
#include <gtest/gtest.h>

#include <string>

#include "runtime/display/Clip.h"
#include "runtime/display/SymbolRegistry.h"
#include "runtime/display/TextField.h"

namespace dvk {
namespace {

TEST(ButtonArtTest, TheButtonClipsHaveTheLooksTheKitShows) {
    SymbolRegistry registry;
    registry.load(std::string(DVK_ART_DIR) + "/ui.json");
    struct Case {
        const char* symbol;
        bool grid;
        bool caption;
    } cases[] = {{"dvk.gameUI.CommonButton", true, true}, {"dvk.gameUI.CloseButton", false, false}};
    for (auto c : cases) {
        SCOPED_TRACE(c.symbol);
        ClipPtr clip = registry.createClip(c.symbol);
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->totalFrames(), 4);
        // A playing clip would leave the frame that a button has chosen for it.
        EXPECT_FALSE(clip->playing());
        EXPECT_EQ(clip->frameOfLabel("up"), 1);
        EXPECT_EQ(clip->frameOfLabel("over"), 2);
        EXPECT_EQ(clip->frameOfLabel("disabled"), 4);
        EXPECT_EQ(clip->scale9Grid().has_value(), c.grid);
        // The lookup gives a null pointer when there is no such child, as for the close button.
        auto caption = clip->getChild<TextField>("ButtonText");
        EXPECT_EQ(static_cast<bool>(caption), c.caption);
        if (caption) {
            EXPECT_EQ(caption->text(), "");  // the screens give the text
        }
    }
    const Rect grid = *registry.createClip("dvk.gameUI.CommonButton")->scale9Grid();
    EXPECT_EQ(grid.x, 20);
    EXPECT_EQ(grid.y, 12);
    // The centre column runs from 20 to 120. The caption layout tests for GameSkinButton calculate
    // with these four numbers, so a change to the art's grid has to be made there too.
    EXPECT_EQ(grid.width, 100);
    EXPECT_EQ(grid.height, 20);
    registry.clear();
}

}  // namespace
}  // namespace dvk
