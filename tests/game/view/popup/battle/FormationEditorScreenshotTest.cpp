// Pictures of the formation editor: the default formation with its pets, a
// locked cell and the effect icon darkened, with the formation to come and
// the check mark in the list; and a pet's picture dragged over a cell.

#include "FormationEditorStage.h"
#include "Screenshot.h"

namespace dvk::test {
namespace {

using FormationEditorPicture = FormationEditorStage;

testing::ScreenshotOptions wholeStage() {
    testing::ScreenshotOptions o;
    o.width = 1280;
    o.height = 960;
    o.background = 0xFF2A4A2A;
    return o;
}

TEST_F(FormationEditorPicture, TheDefaultFormationWithALockedCellAndTheEffectDarkened) {
    // An archer and a cavalry: formation 1 asks for infantry.
    player->zhenfa.asArray()[0].set("positioninfo", "920101,0,0,0,930102,0,0,0,0");
    zhenfaPopup& e = open();
    frames(2);
    EXPECT_FALSE(e.effectMet());
    EXPECT_TRUE(e.prePetDictionay()[8]->lock()->visible());
    EXPECT_EQ(formationEntry(3)->look(), zhenfaPanel::Look::ToCome);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "formation/editor_default", wholeStage()));
}

TEST_F(FormationEditorPicture, APetDraggedOverACell) {
    open();
    runtime.clock().advance(1000);
    const Point from = cellCentre(0), over = cellCentre(4);
    press(from);
    stage.injectMouseMove(from.x + 10, from.y + 10);
    stage.injectMouseMove(over.x + 12, over.y - 8);
    frames(1);
    EXPECT_TRUE(testing::matchesScreenshot(stage, "formation/editor_drag", wholeStage()));
    release(over);
}

}  // namespace
}  // namespace dvk::test
