// Placement, fitting, the art popups' build and the close timer.
#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "game/view/popup/ConfirmPopup.h"
#include "game/view/popup/GeneralPopup.h"
#include "game/view/popup/PopupArtError.h"
#include "runtime/display/MouseEvent.h"

namespace dvk::test {
namespace {

// At 960 by 640 this stage is lower than the 800 high popup of the first case. The other expected
// places follow from it too: a 400 by 300 popup centres at ((960 - 400) / 2, (640 - 300) / 2) =
// (280, 170).
class SmallStage : public PopupStage {
protected:
    SmallStage() : PopupStage(960, 640) {}
};

TEST_F(SmallStage, FittingAndPlacementWhenShownWithoutATransition) {
    struct Case {
        const char* name;
        double w, h;
        int align;
        std::optional<Point> position;
        double scale, x, y;
    };
    // The first case scales by height: 640 / 800 = 0.8 makes the popup 640 wide and 640 high,
    // which leaves (960 - 640) / 2 = 160 on each side and nothing above. The alignments of the
    // last two cases have no effect yet, because a popup shown without a transition is centred by
    // the fitting.
    const Case cases[] = {
        {"too tall: scaled to the stage and centred",
         800,
         800,
         PopupManager::CENTER,
         {},
         0.8,
         160,
         0},
        {"fits: scale 1, centred", 400, 300, PopupManager::CENTER, {}, 1, 280, 170},
        {"TOP is centred when shown", 400, 300, PopupManager::TOP, {}, 1, 280, 170},
        {"LEFT with a point is centred by the fitting", 400, 300, PopupManager::LEFT, Point{10, 20},
         1, 280, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = popup("P", c.w, c.h, c.align);
        manager().addPopup(p, true, c.position);
        EXPECT_DOUBLE_EQ(p->scale(), c.scale);
        EXPECT_DOUBLE_EQ(p->x(), c.x);
        EXPECT_DOUBLE_EQ(p->y(), c.y);
        // The cases share one manager, so each popup is closed before the next one is added.
        p->onClickClose();
    }
}

TEST_F(SmallStage, RepositionByAlignment) {
    struct Case {
        const char* name;
        int align;
        std::optional<Point> position;
        double x, y;
    };
    const Case cases[] = {
        {"TOP sits on the top edge", PopupManager::TOP, {}, 280, 0},
        {"BOTTOM without a point is centred", PopupManager::BOTTOM, {}, 280, 170},
        {"LEFT with a point sits at it", PopupManager::LEFT, Point{10, 20}, 10, 20},
        {"CENTER ignores a point", PopupManager::CENTER, Point{10, 20}, 280, 170},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = popup("P", 400, 300, c.align);
        // Adding centres the popup whatever its alignment, so the expected places below can be
        // seen only after the full-screen change that follows. The flag is flipped rather than
        // set, which makes it a real change in each round of the loop.
        manager().addPopup(p, true, c.position);
        // A full-screen change places the popup by its alignment again.
        stage.setFullScreen(!stage.fullScreen());
        EXPECT_DOUBLE_EQ(p->x(), c.x);
        EXPECT_DOUBLE_EQ(p->y(), c.y);
        p->onClickClose();
    }
}

TEST_F(SmallStage, IdsCountUpAndNameThePopup) {
    // Declarators in one declaration are evaluated from left to right, so the first popup has its
    // id before the second is created.
    auto a = popup("A"), b = popup("B");
    // The ids are compared with each other and not with fixed numbers, so popups created by
    // earlier tests in the same process do not matter.
    EXPECT_EQ(b->id(), a->id() + 1);
    EXPECT_EQ(b->toString(), "Popup " + std::to_string(b->id()));
}

TEST_F(SmallStage, TheDefaultPanelFollowsTheDeclaredSize) {
    auto p = popup("P", 400, 300);
    ASSERT_TRUE(p->defaultBackground());
    // Index 0 puts the panel beneath the other children of the main container.
    EXPECT_EQ(p->mainContainer()->getChildIndex(p->defaultBackground().get()), 0);
    p->setWidth(500);
    EXPECT_DOUBLE_EQ(p->width(), 500);
    EXPECT_DOUBLE_EQ(p->defaultBackground()->width(), 500);
    p->setUseDefaultBackground(false);
    EXPECT_FALSE(p->defaultBackground());
    // Resizing normally carries the panel along, so this checks that a later resize does not bring
    // a switched-off panel back.
    p->setWidth(600);
    EXPECT_FALSE(p->defaultBackground());
}

// A popup on a 600 by 400 art clip whose init adds a child of its own.
class PanelPopup : public GeneralPopup {
    // Popup::create makes the object, and the constructor is protected.
    friend class Popup;

public:
    // Kept so that the test can compare the stacking of this child with that of the art.
    SpritePtr fromInit;
    // Written inside init, because whether the art already existed at that moment cannot be told
    // from the finished popup.
    std::string sawArt;

protected:
    PanelPopup(double w, double h, bool closeButton)
        : GeneralPopup(w, h, "test.PanelArt", false, closeButton) {}
    void init() override {
        sawArt = _currentlyMC ? "art" : "none";
        fromInit = std::make_shared<Sprite>();
        addChild(fromInit);
    }
};

TEST_F(SmallStage, AGeneralPopupTakesItsSizeFromItsArtUnlessGiven) {
    const char* lib = R"({"pages": [], "symbols": {
        "test.PanelArt": {"kind": "clip", "frames": [{"children": [
            {"shape": {"type": "rect", "width": 600, "height": 400, "fill": "#ffffff"}},
            {"symbol": "dvk.gameUI.CloseButton", "name": "CloseButton", "x": 570, "y": 30}]}]},
        "test.BareArt": {"kind": "clip", "frames": [{"children": [
            {"shape": {"type": "rect", "width": 60, "height": 40, "fill": "#ffffff"}}]}]}}})";
    // The panel library uses a close button that it does not define itself. The lambda lets the
    // parser accept such names when the registry, which the fixture has filled from ui.json,
    // already has them.
    SymbolRegistry::global().add(
        SymbolLibrary::parse(lib, ".", "panel.json",
                             [](std::string_view n) { return SymbolRegistry::global().has(n); }));
    struct Case {
        double w, h;
        double declaredW, declaredH;
    };
    // Width and height fall back to the art separately, and both 0 and -1 count as not given: (-1,
    // 0) becomes 600 by 400, while (700, -1) keeps its width and takes only the height of 400.
    for (const Case& c : {Case{-1, 0, 600, 400}, Case{700, -1, 700, 400}}) {
        SCOPED_TRACE(c.w);
        auto p = Popup::create<PanelPopup>(c.w, c.h, true);
        EXPECT_DOUBLE_EQ(p->width(), c.declaredW);
        EXPECT_DOUBLE_EQ(p->height(), c.declaredH);
        // A declared width of 700 does not stretch the art, which stays 600 wide in both cases.
        EXPECT_DOUBLE_EQ(p->art()->width(), 600);
        EXPECT_EQ(p->sawArt, "art");
        EXPECT_FALSE(p->defaultBackground());
        const auto& main = *p->mainContainer();
        // A lower index is drawn further down. The art exists when init runs, yet it must end up
        // above what init added.
        EXPECT_LT(main.getChildIndex(p->fromInit.get()), main.getChildIndex(p->art().get()));
        ASSERT_TRUE(p->closeButton());
        // The art's close button closes the popup.
        manager().addPopup(p);
        // The click is dispatched on the button itself, so no hit testing or pointer position is
        // involved.
        p->closeButton()->dispatchEvent(MouseEvent(MouseEvent::CLICK, Point{0, 0}));
        EXPECT_FALSE(manager().holds(p.get()));
    }
}

TEST_F(SmallStage, TheConfirmBoxPlacesItsButtons) {
    struct Case {
        const char* name;
        bool cancel;
    };
    for (const Case& c : {Case{"OK only", false}, Case{"OK and cancel", true}}) {
        SCOPED_TRACE(c.name);
        // A null cancel callback is what makes a box with one button. The lambda is wrapped in
        // std::function because the conditional operator needs a common type for the lambda and
        // nullptr.
        auto box = Popup::create<ConfirmPopup>(
            "Leave?", [] {}, c.cancel ? std::function<void()>([] {}) : nullptr);
        const double A = box->art()->width();
        EXPECT_DOUBLE_EQ(A, 464);
        EXPECT_DOUBLE_EQ(box->width(), 464);
        EXPECT_DOUBLE_EQ(box->height(), 279);
        const ClipPtr& b1 = box->okButton();
        const ClipPtr& b2 = box->cancelButton();
        if (c.cancel) {
            EXPECT_TRUE(b2->visible());
            // With two buttons each is centred in its own half of the 464 wide art. A button 100
            // wide would lie at (232 - 100) / 2 = 66 on the left and at 232 + 66 = 298 on the
            // right.
            EXPECT_DOUBLE_EQ(b1->x(), (A / 2 - b1->width()) / 2);
            EXPECT_DOUBLE_EQ(b2->x(), A / 2 + (A / 2 - b2->width()) / 2);
        } else {
            EXPECT_FALSE(b2->visible());
            // A lone button is centred over the whole width, so the same 100 wide button would lie
            // at 182.
            EXPECT_DOUBLE_EQ(b1->x(), (A - b1->width()) / 2);
        }
        // No title was passed to the box, so both title children of the art must be hidden.
        EXPECT_FALSE(box->art()->getChildByName("TitleText")->visible());
        EXPECT_FALSE(box->art()->getChildByName("titleMc")->visible());
        // The art lies above the default panel and whatever init added.
        EXPECT_EQ(box->mainContainer()->getChildIndex(box->art().get()),
                  box->mainContainer()->numChildren() - 1);
    }
}

TEST_F(SmallStage, AnAutoClosingBoxIsGoneBeforeItsCallbackRuns) {
    bool openDuringCallback = true;
    // Declared before the creation so that the callback can capture it by reference. It is still
    // empty while the lambda is built and is read only when OK is pressed.
    std::shared_ptr<ConfirmPopup> box;
    box = Popup::create<ConfirmPopup>(
        "Leave?", [&] { openDuringCallback = manager().holds(box.get()); }, nullptr);
    manager().addPopup(box, true, {}, PopupPriorities::IMMEDIATE);
    box->pressOk();
    EXPECT_FALSE(openDuringCallback);

    int oks = 0;
    // The last argument turns the automatic closing off, so OK runs the callback and the box stays
    // with the manager.
    auto stays = Popup::create<ConfirmPopup>(
        "Update?", [&] { ++oks; }, nullptr, "Update", "", false);
    manager().addPopup(stays);
    stays->pressOk();
    EXPECT_EQ(oks, 1);
    EXPECT_TRUE(manager().holds(stays.get()));
}

TEST_F(SmallStage, ArtThatLacksAChildFailsTheCreationNamingBoth) {
    // This library registers its own clip under the name that the confirm box takes its art from.
    // It has the button b1 but no b2, so b2 is the child the error has to name.
    const char* lib = R"({"pages": [], "symbols": {
        "dvk.gameUI.ErrorPopUp": {"kind": "clip", "frames": [{"children": [
            {"shape": {"type": "rect", "width": 464, "height": 279, "fill": "#ffffff"}},
            {"symbol": "dvk.gameUI.CommonButton", "name": "b1"}]}]}}})";
    SymbolRegistry::global().add(
        SymbolLibrary::parse(lib, ".", "broken.json",
                             [](std::string_view n) { return SymbolRegistry::global().has(n); }));
    try {
        Popup::create<ConfirmPopup>("x", nullptr, nullptr);
        // Reached only if the creation returned. An exception of another type is not caught here
        // and fails the test through the framework.
        ADD_FAILURE() << "made a confirm box from broken art";
    } catch (const PopupArtError& e) {
        EXPECT_EQ(e.symbol, "dvk.gameUI.ErrorPopUp");
        EXPECT_EQ(e.child, "b2");
        EXPECT_NE(std::string(e.what()).find("b2"), std::string::npos);
    }
    // The exception leaves nothing behind in the manager, neither a shown popup nor a queued one.
    EXPECT_FALSE(manager().isActive());
    EXPECT_TRUE(manager().queuedPopups().empty());
}

TEST_F(SmallStage, ADeactivatedPopupLosesItsTimedClose) {
    auto a = popup("A");
    manager().addPopup(a);
    a->setCloseTime(1000);
    a->setCloseTime(10);  // a second call changes nothing
    EXPECT_TRUE(a->closeTimePending());
    // Half of the first time. Had the second call replaced the first, the popup would have closed
    // after 10 ms.
    rt.advance(500);
    EXPECT_TRUE(manager().holds(a.get()));
    a->onClickClose();
    EXPECT_FALSE(a->closeTimePending());
    // Shown again, the old timer does not close it.
    manager().addPopup(a);
    // By now 1500 ms have passed since the first setCloseTime, well beyond its 1000, so a timer
    // that survived the closing would have fired.
    rt.advance(1000);
    EXPECT_TRUE(manager().holds(a.get()));

    // The closing also freed the popup for a new time; a pending one would have made this call do
    // nothing. The popup is gone at exactly 200 ms.
    a->setCloseTime(200);
    rt.advance(200);
    EXPECT_FALSE(manager().holds(a.get()));
}

}  // namespace
}  // namespace dvk::test
