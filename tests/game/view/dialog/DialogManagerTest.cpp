// The dialog queue: placement, showing, removal and the mended removal of a
// dialog taken out of its layer.
#include <gtest/gtest.h>

#include "Screenshot.h"
#include "game/view/dialog/DialogManager.h"
#include "runtime/Runtime.h"
#include "runtime/display/Stage.h"

namespace dvk {
namespace {

using Log = std::vector<std::string>;

// Writes its hooks into the same log as the manager's events, so one comparison checks the order
// of both. The constructor is protected and Dialog is a friend, so instances come from
// Dialog::create.
class BoxDialog : public Dialog {
    friend class Dialog;

public:
    void activate() override { log->push_back(name + " activate"); }
    void deactivate() override { log->push_back(name + " deactivate"); }
    std::string name;
    // Must be set before the dialog is shown, because activate and deactivate use it without a
    // check; the fixture's dialog() does so.
    Log* log = nullptr;

protected:
    BoxDialog(int align, double w, double h) : Dialog(align), w_(w), h_(h) {}
    void init() override {
        auto face = std::make_shared<Sprite>();
        face->graphics().lineStyle(3, 0x3a1a08);
        face->graphics().beginFill(0xf4e49d);
        face->graphics().drawRoundRect(0, 0, w_, h_, 20, 20);
        face->graphics().endFill();
        addChild(face);
    }
    double dialogWidth() const override { return w_; }
    double dialogHeight() const override { return h_; }

private:
    double w_, h_;
};

class DialogManagerTest : public ::testing::Test {
protected:
    DialogManagerTest() : stage(1024, 768) {
        layer = std::make_shared<Sprite>();
        stage.addChild(layer);
        DialogHost host;
        host.layer = layer;
        host.stageWidth = 1024;
        host.stageHeight = 768;
        host.stage = &stage;
        manager().attach(host);
        // The casts to BoxDialog hold because the dialogs in these tests are built by dialog().
        // The callbacks write to log, which is declared before listeners and so outlives it.
        listeners += manager().listen(DialogEvent::OPEN, [this](Event& e) {
            log.push_back("OPEN " + static_cast<BoxDialog*>(e.as<DialogEvent>()->dialog)->name);
        });
        listeners += manager().listen(DialogEvent::CLOSE, [this](Event& e) {
            log.push_back("CLOSE " + static_cast<BoxDialog*>(e.as<DialogEvent>()->dialog)->name);
        });
        listeners += manager().listen(DialogManagerEvent::QUEUE_EMPTY,
                                      [this](Event&) { log.push_back("QUEUE_EMPTY"); });
    }
    static DialogManager& manager() { return DialogManager::instance(); }
    std::shared_ptr<BoxDialog> dialog(const std::string& name, int align = 0, double w = 300,
                                      double h = 120) {
        auto d = Dialog::create<BoxDialog>(align, w, h);
        d->name = name;
        d->log = &log;
        return d;
    }
    ScopedVirtualRuntime rt;
    Stage stage;
    SpritePtr layer;
    Log log;
    ListenerGroup listeners;
};

TEST_F(DialogManagerTest, Placement) {
    struct Case {
        const char* name;
        int align;
        std::optional<Point> position;
        double x, y;
    };
    // The default box is 300 by 120 on a 1024 by 768 stage: x is (1024 - 300) / 2 = 362, the
    // centred y is (768 - 120) / 2 = 324 and the bottom y is 768 - 120 = 648.
    const Case cases[] = {
        {"CENTER", DialogManager::CENTER, {}, 362, 324},
        {"BOTTOM sits centred on the bottom edge", DialogManager::BOTTOM, {}, 362, 648},
        {"TOP too", DialogManager::TOP, {}, 362, 648},
        {"a point wins over any alignment", DialogManager::BOTTOM, Point{5, 6}, 5, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = dialog("D", c.align);
        manager().adddialog(d, true, c.position);
        EXPECT_DOUBLE_EQ(d->x(), c.x);
        EXPECT_DOUBLE_EQ(d->y(), c.y);
        // Closing leaves the manager idle for the next case; otherwise the next dialog would wait
        // behind this one and not be placed.
        d->close();
    }
}

TEST_F(DialogManagerTest, ShowingQueueingAndRemoving) {
    auto a = dialog("A"), b = dialog("B");
    manager().adddialog(a);
    EXPECT_EQ(log, (Log{"A activate", "OPEN A"}));
    ASSERT_TRUE(manager().currentDialogProperties()->background);
    manager().adddialog(b);
    manager().adddialog(a);  // already shown: nothing
    // B is accepted but waits, so only A counts as active.
    EXPECT_EQ(manager().activeDialogs().size(), 1u);
    log.clear();
    a->close();
    // The outgoing dialog finishes completely, hook first and event second, before the waiting one
    // is activated.
    EXPECT_EQ(log, (Log{"A deactivate", "CLOSE A", "B activate", "OPEN B"}));
    log.clear();
    b->close();
    // QUEUE_EMPTY comes after the last close only; the close of A above did not send it, since B
    // was waiting.
    EXPECT_EQ(log, (Log{"B deactivate", "CLOSE B", "QUEUE_EMPTY"}));
    EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(DialogManagerTest, ADialogTakenOutOfItsLayerStillFinishesItsRemoval) {
    auto a = dialog("A"), b = dialog("B");
    manager().adddialog(a);
    manager().adddialog(b);
    // This bypasses the manager, which still counts A as shown. The removal below must therefore
    // not depend on A having a parent, or B would never get its turn.
    a->removeFromParent();
    log.clear();
    manager().removeDialog(a);
    EXPECT_EQ(log, (Log{"A deactivate", "CLOSE A", "B activate", "OPEN B"}));
    EXPECT_FALSE(manager().holds(a.get()));
    // It can be added again.
    manager().adddialog(a);
    EXPECT_TRUE(manager().holds(a.get()));
}

TEST_F(DialogManagerTest, RemovingADialogThatIsNeitherShownNorWaitingChangesNothing) {
    auto a = dialog("A"), stray = dialog("S");
    manager().adddialog(a);
    // Drops the entries from showing A, so an empty log afterwards proves that the stray removal
    // called no hook and sent no event.
    log.clear();
    manager().removeDialog(stray);
    EXPECT_EQ(log, Log{});
    EXPECT_EQ(manager().activeDialogs().size(), 1u);
}

TEST_F(DialogManagerTest, ADialogOnTheBottomEdge) {
    auto ground = std::make_shared<Sprite>();
    ground->graphics().beginFill(0x1a89b5);
    ground->graphics().drawRect(0, 0, 1024, 768);
    ground->graphics().endFill();
    // Index 0 puts the ground beneath the dialog layer, which the fixture added first.
    stage.addChildAt(ground, 0);
    manager().adddialog(dialog("D", DialogManager::BOTTOM, 600, 140));
    // The picture covers the whole stage, so the box should show at x (1024 - 600) / 2 = 212 and y
    // 768 - 140 = 628.
    testing::ScreenshotOptions o;
    o.width = 1024;
    o.height = 768;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "popup/dialog_bottom_edge", o));
}

}  // namespace
}  // namespace dvk
