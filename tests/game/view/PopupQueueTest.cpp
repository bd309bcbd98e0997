/*
 * Drives the popup queue through a stage with simulated mouse input and checks which boxes are
 * shown, in what order, and what their buttons do. Sequential requests show one box at a time, and
 * closing it brings up the next; immediate ones appear beside it at once. The callbacks of the
 * requests write into one shared list, which records the order of the presses.
 */
#include <gtest/gtest.h>

#include "game/view/PopupQueue.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

class PopupQueueTest : public ::testing::Test {
protected:
    PopupQueueTest() {
        stage.addChild(layer);
        // An unknown key comes back in brackets, so a test can read from a button which key the
        // queue looked up, as in [refresh_game].
        queue = std::make_unique<PopupQueue>(layer, 1024, 768, [](const std::string& k) {
            return k == "ok"       ? std::string("OK")
                   : k == "cancel" ? std::string("Cancel")
                                   : "[" + k + "]";
        });
    }
    ConfirmRequest ask(const std::string& text, bool cancel = false) {
        ConfirmRequest r;
        r.message = text;
        // The text is captured by value because the callback runs on a later click, when the
        // argument of this function may be gone.
        r.onOk = [this, text] { pressed.push_back("ok " + text); };
        // Leaving the cancel callback empty is what gives a box with a single button.
        if (cancel) r.onCancel = [this, text] { pressed.push_back("cancel " + text); };
        return r;
    }
    // A real click at the middle of a button.
    void click(DisplayObject* button) {
        // The bounds are used as stage coordinates, so the click goes through the stage's own
        // search for the object under the mouse. A button covered by something else would not
        // receive it.
        Rect b = button->getBounds(nullptr);
        stage.injectMouseMove(b.x + b.width / 2, b.y + b.height / 2);
        stage.injectMouseDown(b.x + b.width / 2, b.y + b.height / 2);
        stage.injectMouseUp(b.x + b.width / 2, b.y + b.height / 2);
    }

    Stage stage{1024, 768};
    SpritePtr layer = std::make_shared<Sprite>();
    // Declared after the stage and the layer, so it is destroyed before them.
    std::unique_ptr<PopupQueue> queue;
    std::vector<std::string> pressed;
};

TEST_F(PopupQueueTest, SequentialBoxesWaitImmediateOnesShowAtOnce) {
    queue->showConfirm(ask("A"));
    queue->showConfirm(ask("B"));
    ASSERT_EQ(queue->activeCount(), 1u);
    // The count includes the sequential box on show: A is visible and B waits, which makes 2.
    EXPECT_EQ(queue->queuedCount(), 2u);
    queue->showConfirm(ask("C"), true, IPopupService::IMMEDIATE);
    ASSERT_EQ(queue->activeCount(), 2u);
    EXPECT_EQ(queue->shownBoxes()[1]->message(), "C");
    // C closes first, although A came earlier. Closing an immediate box does not move the
    // sequential queue on, so A is still the one on show.
    click(queue->shownBoxes()[1]->okButton());
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok C"}));
    ASSERT_EQ(queue->activeCount(), 1u);
    click(queue->shownBoxes()[0]->okButton());
    ASSERT_EQ(queue->activeCount(), 1u);
    EXPECT_EQ(queue->shownBoxes()[0]->message(), "B");
    click(queue->shownBoxes()[0]->okButton());
    EXPECT_EQ(queue->queuedCount(), 0u);
    EXPECT_EQ(layer->numChildren(), 0);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok C", "ok A", "ok B"}));
}

TEST_F(PopupQueueTest, ButtonsAndLabels) {
    queue->showConfirm(ask("one"));
    MessageBox* single = queue->shownBoxes()[0];
    EXPECT_EQ(single->cancelButton(), nullptr);
    EXPECT_EQ(single->okButton()->label(), "OK");
    double centre = single->okButton()->x() + TextButton::WIDTH / 2;
    // A lone button is centred in the box; half a pixel is allowed for rounding.
    EXPECT_NEAR(centre, MessageBox::WIDTH / 2, 0.5);
    single->pressOk();

    ConfirmRequest r = ask("two", true);
    // A label in the request replaces the translated one. The cancel button has none here and
    // falls back to the looked-up "Cancel".
    r.okLabel = "Leave";
    queue->showConfirm(std::move(r));
    MessageBox* both = queue->shownBoxes()[0];
    ASSERT_NE(both->cancelButton(), nullptr);
    EXPECT_EQ(both->okButton()->label(), "Leave");
    EXPECT_EQ(both->cancelButton()->label(), "Cancel");
    EXPECT_LT(both->okButton()->x(), both->cancelButton()->x());
    click(both->cancelButton());
    EXPECT_EQ(pressed.back(), "cancel two");
    EXPECT_EQ(queue->activeCount(), 0u);
}

TEST_F(PopupQueueTest, ABoxThatDoesNotCloseItselfStays) {
    ConfirmRequest r = ask("update");
    // The callback runs on each press, but the box stays until something else closes it.
    r.autoClose = false;
    queue->showConfirm(std::move(r));
    click(queue->shownBoxes()[0]->okButton());
    click(queue->shownBoxes()[0]->okButton());
    EXPECT_EQ(pressed.size(), 2u);
    EXPECT_EQ(queue->activeCount(), 1u);
}

TEST_F(PopupQueueTest, OneServerErrorBoxThatSaysTheLatestError) {
    int homes = 0;
    queue->showServerError("first", "", [&] { ++homes; });
    // A second error does not stack another box: it changes the text of the one on show, and a
    // click then runs one callback, not two.
    queue->showServerError("second", "", [&] { ++homes; });
    ASSERT_EQ(queue->activeCount(), 1u);
    MessageBox* box = queue->serverErrorBox();
    EXPECT_EQ(box->message(), "second");
    EXPECT_EQ(box->okButton()->label(), "[refresh_game]");
    click(box->okButton());
    EXPECT_EQ(homes, 1);
    EXPECT_EQ(queue->activeCount(), 0u);
    queue->showServerError("third", "Again", [&] { homes += 10; });
    // Closing hides the server error box without destroying it, so the pointer taken above remains
    // valid.
    EXPECT_EQ(queue->serverErrorBox(), box);  // the same box, reused
    EXPECT_EQ(box->message(), "third");
    EXPECT_EQ(box->okButton()->label(), "Again");
    box->pressOk();
    // Only the newest callback runs: 1 + 10 = 11. Had the earlier one stayed attached, the sum
    // would be 12.
    EXPECT_EQ(homes, 11);
}

TEST_F(PopupQueueTest, ServerTextIsShownAsItStands) {
    queue->showMessage("<font color='#ff0000'>x</font> & y", {});
    // Tags and ampersands stay visible characters, so text from the server cannot format the box.
    EXPECT_EQ(queue->shownBoxes()[0]->message(), "<font color='#ff0000'>x</font> & y");
}

TEST_F(PopupQueueTest, AModalBoxShadesTheStage) {
    queue->showConfirm(ask("m"), true);
    ASSERT_EQ(layer->numChildren(), 2);
    // The shade has to be the lower child; above the box it would take the clicks meant for the
    // buttons.
    EXPECT_EQ(layer->getChildAt(0)->name(), "popupShade");
    // A click beside the box lands on the shade, not below it.
    EXPECT_EQ(stage.objectUnder(Point{5, 5}), layer->getChildAt(0).get());
    // This has to remove the shade along with its box, or the next count would include it.
    queue->closeAll();
    queue->showConfirm(ask("n"), false);
    EXPECT_EQ(layer->numChildren(), 1);
}

}  // namespace
}  // namespace dvk
