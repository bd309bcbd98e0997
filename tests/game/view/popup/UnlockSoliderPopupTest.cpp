// The soldier reward notice over the generated art: its picture, and its
// two ways to close, each of which first moves the new-player tutorial on
// while it runs.
#include <gtest/gtest.h>

#include "PopupTestSupport.h"
#include "Screenshot.h"
#include "game/util/AppConfig.h"
#include "game/view/popup/UnlockSoliderPopup.h"
#include "runtime/display/MouseEvent.h"
#include "runtime/display/TextField.h"

namespace dvk::test {
namespace {

struct Tutorial : IUserHelpService {
    bool newPlayer = false;
    int nextSteps = 0;
    bool inHelpingForNewUser() const override { return newPlayer; }
    void doNextStep() override { ++nextSteps; }
};

class UnlockSoliderPopupTest : public PopupStage {
protected:
    UnlockSoliderPopupTest() {
        AppConfig::text.populate("recharge=Recharge\nclose=Close\n");
        services().setHelp(&tutorial);
    }
    // The order matters: popups close while the help service can still be asked, and the pointer
    // is withdrawn before the tutorial member is destroyed with the fixture.
    ~UnlockSoliderPopupTest() override {
        manager().closeAll();
        services().setHelp(nullptr);
        AppConfig::text.populate("");
    }
    // Sends the event straight to the button without a hit test, so it does not show that the
    // button can be reached by the mouse.
    static void click(const DisplayObjectPtr& button) {
        MouseEvent click(MouseEvent::CLICK, {});
        button->dispatchEvent(click);
    }
    Tutorial tutorial;
};

TEST_F(UnlockSoliderPopupTest, ItShowsTheRechargeButtonAndHidesThePromptsOwn) {
    auto notice = Popup::create<UnlockSoliderPopup>();
    manager().addPopup(notice);
    ASSERT_TRUE(notice->rechargeButton());
    auto caption = notice->rechargeButton()->getChild<TextField>("ButtonText");
    ASSERT_TRUE(caption);
    EXPECT_EQ(caption->text(), "Recharge");
    EXPECT_FALSE(notice->art()->getChildByName("OKBtn")->visible());
    EXPECT_FALSE(notice->art()->getChildByName("BuyBtn")->visible());
    testing::ScreenshotOptions o;
    o.width = 1024;
    o.height = 768;
    EXPECT_TRUE(testing::matchesScreenshot(stage, "popup/unlock_solider", o));
}

TEST_F(UnlockSoliderPopupTest, EitherButtonClosesItAfterMovingTheNewPlayersTutorialOn) {
    struct Case {
        const char* what;
        bool recharge;  // else the close button
        bool newPlayer;
        int nextSteps;
    };
    const std::vector<Case> cases = {
        {"close in the new-player tutorial", false, true, 1},
        {"recharge in the new-player tutorial", true, true, 1},
        {"close outside it", false, false, 0},
        {"recharge outside it", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tutorial.newPlayer = c.newPlayer;
        // One tutorial object serves the four cases, so its count starts again for each.
        tutorial.nextSteps = 0;
        auto notice = Popup::create<UnlockSoliderPopup>();
        manager().addPopup(notice);
        // Makes sure the notice was really up; otherwise the last check would pass without any
        // closing.
        ASSERT_TRUE(manager().holds(notice.get()));
        // The casts give both branches of the conditional the same pointer type.
        click(c.recharge ? DisplayObjectPtr(notice->rechargeButton())
                         : DisplayObjectPtr(notice->closeButton()));
        // Exactly one step: a closing that ran twice would move the tutorial on by two.
        EXPECT_EQ(tutorial.nextSteps, c.nextSteps);
        EXPECT_FALSE(manager().holds(notice.get()));
    }
}

}  // namespace
}  // namespace dvk::test
