// The drawn popups, the options record, the error popups and the root's
// popup port.
#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "game/services/GameServices.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/PopupService.h"
#include "game/view/popup/error/MapLoadErrorPopup.h"
#include "game/view/popup/error/RestartApplicationPopup.h"
#include "game/view/popup/error/ServerErrorPopup.h"
#include "game/view/popup/shared/ConfigurablePopup.h"
#include "game/view/popup/shared/GenericPopup.h"
#include "runtime/display/MouseEvent.h"

namespace dvk::test {
namespace {

// Adds nothing to GenericPopup. The constructor is protected and Popup is a friend, so
// Popup::create can build one and other code cannot construct it directly.
class PlainGeneric : public GenericPopup {
    friend class Popup;

protected:
    PlainGeneric() = default;
};

// Passes title, body and options on unchanged, so the tests see the base class's own behaviour.
class PlainConfigurable : public ConfigurablePopup {
    friend class Popup;

protected:
    PlainConfigurable(std::string t, std::string b, PopupOptions o)
        : ConfigurablePopup(std::move(t), std::move(b), std::move(o)) {}
};

class DrawnPopups : public PopupStage {
protected:
    // Popups read their texts from AppConfig::text, so the texts must be in place before a test
    // creates one. Each value differs from its key, which shows that a lookup really took place.
    DrawnPopups() {
        AppConfig::text.populate(
            "ok=OK\ncancel=Cancel\nrefresh_game=Reload\nserver_error=The server failed\n"
            "invalidSessionPopupTitle=Session ended\ninvalidSessionPopupBody=Log in again\n"
            "apiOutdatedPopupTitle=Too old\napiOutdatedPopupBody=Update the game\n"
            "unknownTerminalErrorPopupTitle=Stopped\nunknownTerminalErrorPopupBody=Restart\n");
    }
    // AppConfig::text is static, so these entries would otherwise still be there for the tests
    // that run afterwards.
    ~DrawnPopups() override { AppConfig::text.populate(""); }
};

TEST_F(DrawnPopups, AGenericPopupWithNoArguments) {
    auto p = Popup::create<PlainGeneric>();
    EXPECT_DOUBLE_EQ(p->width(), 600);
    EXPECT_DOUBLE_EQ(p->height(), 450);
    manager().addPopup(p);
    // The popup is centred on a layer 1024 wide, which gives x = 212. The size comes from
    // defaults, as no arguments were passed.
    EXPECT_DOUBLE_EQ(p->x(), (1024 - 600) / 2.0);
    ASSERT_TRUE(p->closeButton());
    EXPECT_DOUBLE_EQ(p->closeButton()->x(), 600 - p->closeButton()->width() - 10);
    EXPECT_DOUBLE_EQ(p->closeButton()->y(), 10);
    EXPECT_EQ(p->titleField()->format().size, 24);
    EXPECT_EQ(p->titleField()->format().color, 0xFFFFFFu);

    // Children go into the content container, between the panel and the title.
    auto child = std::make_shared<Sprite>();
    // A call to addChild on the popup does not make the child its direct child; it is redirected
    // to the content container.
    p->addChild(child);
    EXPECT_EQ(child->parent(), p->contentContainer().get());
    // A lower index is drawn first. The four checks together fix the order panel, content, title,
    // close button, so content cannot cover the title or the button.
    const auto& main = *p->mainContainer();
    EXPECT_LT(main.getChildIndex(p->defaultBackground().get()),
              main.getChildIndex(p->contentContainer().get()));
    EXPECT_LT(main.getChildIndex(p->contentContainer().get()),
              main.getChildIndex(p->titleField().get()));
    EXPECT_LT(main.getChildIndex(p->titleField().get()),
              main.getChildIndex(p->closeButton().get()));

    p->setTitle("A much longer title than before");
    // A new title must be centred again around 300, half of the width 600. The qualified call uses
    // DisplayObject's width even if the text field has a width of its own.
    EXPECT_NEAR(p->titleField()->x() + p->titleField()->DisplayObject::width() / 2, 300, 0.5);

    // Its close button closes it; disposed, it keeps its parts and comes again.
    p->closeButton()->dispatchEvent(MouseEvent(MouseEvent::CLICK, Point{0, 0}));
    EXPECT_FALSE(manager().holds(p.get()));
    ASSERT_TRUE(p->contentContainer());
    // Two children are expected after the second showing: the one added before the close and the
    // one added now. Closing therefore neither empties nor replaces the container.
    manager().addPopup(p);
    p->addChild(std::make_shared<Sprite>());
    EXPECT_EQ(p->contentContainer()->numChildren(), 2);
    p->setTitle("Again");
    EXPECT_EQ(p->title(), "Again");
}

TEST_F(DrawnPopups, PopupOptionsRecords) {
    PopupOptions d;
    EXPECT_TRUE(d.closeButton() && d.okButton() && d.cancelButton());
    EXPECT_FALSE(d.skipButton() || d.inviteButton());
    EXPECT_EQ(d.targetWidth(), 500);
    EXPECT_EQ(d.targetHeight(), 300);
    // The text is written out instead of using the constant, so a change to the constant's value
    // would show up here.
    EXPECT_EQ(d.priority(), "PopupPriorities.SEQUENTIAL");
    // Five flags come first, then width, height and priority. Just the second flag is set, and ok
    // must be the one button that reports true, which guards against swapped arguments.
    PopupOptions o(false, true, false, false, false, 350, 200, "PopupPriorities.IMMEDIATE");
    EXPECT_FALSE(o.closeButton() || o.cancelButton() || o.skipButton() || o.inviteButton());
    EXPECT_TRUE(o.okButton());
    EXPECT_EQ(o.priority(), PopupPriorities::IMMEDIATE);
}

TEST_F(DrawnPopups, AConfigurablePopupIsAPlainPanelThatAnswersOnItself) {
    auto p = Popup::create<PlainConfigurable>(
        "T", "B", PopupOptions(true, true, true, false, false, 350, 200));
    // The width comes from the options, but the title, close button and button menu are not built
    // even though the options ask for some of them.
    EXPECT_DOUBLE_EQ(p->width(), 350);
    EXPECT_FALSE(p->titleField());
    EXPECT_FALSE(p->closeButton());
    EXPECT_FALSE(p->buttonMenu());
    EXPECT_EQ(p->mainContainer()->numChildren(), 1);  // the panel
    std::vector<std::string> heard;
    ListenerGroup g;
    // All three answers are listened for, so the check below also proves that a cancel does not
    // send OK or SKIP along with it.
    for (const char* t : {PopupEvent::OK, PopupEvent::CANCEL, PopupEvent::SKIP})
        g += p->listen(t, [&heard](Event& e) { heard.push_back(e.type()); });
    manager().addPopup(p);
    p->onCancelClick();
    EXPECT_FALSE(manager().holds(p.get()));
    EXPECT_EQ(heard, (std::vector<std::string>{PopupEvent::CANCEL}));
}

TEST_F(DrawnPopups, TheServerErrorPopup) {
    int accepted = 0;
    auto p = Popup::create<ServerErrorPopup>("The server failed", "", [&] { ++accepted; });
    EXPECT_DOUBLE_EQ(p->width(), 362.4);
    EXPECT_DOUBLE_EQ(p->height(), 205.5);
    // The label is the refresh_game text here, while a label given by the caller, such as Home,
    // takes its place.
    EXPECT_EQ(p->buttonLabel(), "Reload");
    EXPECT_EQ(Popup::create<ServerErrorPopup>("x", "Home", nullptr)->buttonLabel(), "Home");
    auto caption = p->button()->getChild<TextField>("ButtonText");
    EXPECT_EQ(caption->text(), "Reload");
    // The button is centred on the art, not on the popup's stated width.
    EXPECT_DOUBLE_EQ(p->button()->x(), (p->art()->width() - p->button()->width()) / 2);
    // The art has a second button and a title that this popup does not use, so they must be
    // hidden.
    EXPECT_FALSE(p->art()->getChildByName("b2")->visible());
    EXPECT_FALSE(p->art()->getChildByName("TitleText")->visible());
    EXPECT_EQ(p->art()->getChild<TextField>("descText")->text(), "The server failed");

    // The button closes it and then accepts; the close button only closes it.
    manager().addPopupInFront(p);
    p->button()->dispatchEvent(MouseEvent(MouseEvent::CLICK, Point{0, 0}));
    EXPECT_FALSE(manager().holds(p.get()));
    EXPECT_EQ(accepted, 1);
    // The same popup is shown again after it was closed. The count stays at 1, so the close button
    // does not run the accept callback.
    manager().addPopupInFront(p);
    p->closeButton()->dispatchEvent(MouseEvent(MouseEvent::CLICK, Point{0, 0}));
    EXPECT_FALSE(manager().holds(p.get()));
    EXPECT_EQ(accepted, 1);
}

TEST_F(DrawnPopups, ThePortKeepsOneServerErrorPopupInFrontOfAnOpenBox) {
    PopupService port;
    ConfirmRequest ask;
    ask.message = "Leave the game?";
    ask.onCancel = [] {};
    port.showConfirm(ask, true, PopupPriorities::IMMEDIATE);
    // Both requests raise the same counter, so a final value of 1 shows that the second request's
    // callback was dropped with its message.
    int home = 0;
    port.showServerError("first", "", [&] { ++home; });
    port.showServerError("second", "", [&] { ++home; });
    ASSERT_TRUE(port.serverErrorPopup());
    EXPECT_EQ(port.serverErrorPopup()->message(), "first");
    // Two are active: the confirm box and a single error popup. The error is the current one and
    // the last child of the layer, so it lies over the box.
    EXPECT_EQ(port.activeCount(), 2u);
    EXPECT_EQ(manager().currentPopup(), port.serverErrorPopup());
    EXPECT_EQ(layer->getChildIndex(port.serverErrorPopup().get()), layer->numChildren() - 1);
    // Accepting closes the error popup alone; the confirm box stays until closeAll().
    port.serverErrorPopup()->accept();
    EXPECT_EQ(home, 1);
    EXPECT_EQ(port.activeCount(), 1u);
    port.closeAll();
    EXPECT_EQ(port.activeCount(), 0u);
}

TEST_F(DrawnPopups, BrokenArtQueuesNothing) {
    // The popups take their art from the registry. With it cleared, neither request may leave a
    // popup behind, shown or waiting, that could block later ones.
    SymbolRegistry::global().clear();
    PopupService port;
    port.showMessage("hello", nullptr);
    port.showServerError("fault", "", nullptr);
    EXPECT_EQ(port.queuedCount(), 0u);
    EXPECT_FALSE(manager().isActive());
}

TEST_F(DrawnPopups, TheMapLoadErrorPopup) {
    auto p = Popup::create<MapLoadErrorPopup>();
    EXPECT_DOUBLE_EQ(p->width(), 400);
    EXPECT_DOUBLE_EQ(p->height(), 180);
    EXPECT_EQ(p->title(), "ERROR LOADING ");
    EXPECT_EQ(p->bodyField()->text(), "Please try loading a different area.");
    EXPECT_EQ(p->bodyField()->parent(), p->contentContainer().get());
    EXPECT_DOUBLE_EQ(p->bodyField()->y(), 10);
    // The body is centred around 200, half of the popup's width 400.
    EXPECT_NEAR(p->bodyField()->x() + p->bodyField()->DisplayObject::width() / 2, 200, 0.5);
}

TEST_F(DrawnPopups, TheRestartPopupSaysWhyAndLogsInAgain) {
    struct Case {
        const char* reason;
        const char* title;
        const char* body;
    };
    // The first two reasons have texts of their own; the third stands for any other reason and
    // gets the unknownTerminalError pair.
    const Case cases[] = {{"SESSION_INVALID", "Session ended", "Log in again"},
                          {"API_OUTDATED", "Too old", "Update the game"},
                          {"SOMETHING_ELSE", "Stopped", "Restart"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        int restarts = 0;
        auto p = Popup::create<RestartApplicationPopup>(c.reason, [&] { ++restarts; });
        EXPECT_EQ(p->titleValue(), c.title);
        EXPECT_EQ(p->bodyValue(), c.body);
        EXPECT_EQ(p->bodyField()->text(), c.body);
        EXPECT_DOUBLE_EQ(p->width(), 350);
        EXPECT_DOUBLE_EQ(p->height(), 200);
        // There is no close button, so the player's way out of this popup is the OK button.
        EXPECT_FALSE(p->popupOptions().closeButton());
        // The popup brings its own priority, and the caller has to pass it on to the manager.
        manager().addPopup(p, true, {}, p->popupOptions().priority());
        ASSERT_TRUE(p->okButton());
        p->okButton()->dispatchEvent(MouseEvent(MouseEvent::CLICK, Point{0, 0}));
        EXPECT_EQ(restarts, 1);
        EXPECT_FALSE(manager().holds(p.get()));
    }
}

}  // namespace
}  // namespace dvk::test
